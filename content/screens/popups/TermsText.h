// The game's terms of use, shown in full by the terms popup.
#pragma once

#include <string_view>

namespace Zorvik::Content {

// Holds the wording of the terms popup as compile-time string views over literals with static
// lifetime. The profile's popup builder copies both into std::string when it fills its title strip
// and scrolling text.
inline constexpr std::string_view kTermsTitle = "SYARAT DAN KETENTUAN";

// Neighbouring literals are joined with nothing between them, so a piece that breaks off
// mid-sentence keeps its trailing space, or two words would run together. A numbered paragraph
// ends in two newlines, which leave a blank line before the next.
inline constexpr std::string_view kTermsText =
    "1. Zorvik adalah permainan balap mobil. Dengan masuk dan bermain, Anda menyetujui syarat ini.\n\n"
    "2. Akun. Anda masuk dengan akun permainan Anda. Jaga akun Anda sendiri dan jangan "
    "membagikannya kepada orang lain.\n\n"
    "3. Data yang kami simpan. Untuk papan peringkat, riwayat balapan dan profil, server permainan "
    "menyimpan nama pengguna, catatan waktu, poin drift, waktu bermain, serta data profil yang Anda "
    "isi sendiri. Data ini tidak kami jual.\n\n"
    "4. Permainan yang adil. Dilarang memakai program curang, mengubah data permainan, atau "
    "mengirim catatan waktu palsu. Catatan yang tidak wajar dapat dihapus dari papan peringkat.\n\n"
    "5. Kompetisi. Setiap balapan kompetisi memakai satu kesempatan. Periode, lintasan dan "
    "kesempatan ditentukan oleh server dan dapat berubah.\n\n"
    "6. Perubahan. Syarat ini dapat diperbarui. Versi terbaru selalu dapat dibaca di layar ini.\n\n"
    "7. Permainan disediakan apa adanya. Kami berusaha agar server selalu tersedia, tetapi tidak "
    "menjamin permainan bebas gangguan.";

}  // namespace Zorvik::Content
