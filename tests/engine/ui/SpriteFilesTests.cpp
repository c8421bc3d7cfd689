/*
 * Loads PNG files as sprites through a ResourceRegistry and checks name, size, pixels, caching,
 * precedence and failures. The fixture creates an assets folder inside the runtime's data folder
 * and registers the sprite reader; a test then writes its files there and asks for them by path
 * without the extension.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Files.h"
#include "engine/core/ResourceRegistry.h"
#include "engine/render/Image.h"
#include "engine/testing/TestRuntime.h"
#include "engine/ui/SpriteFiles.h"

namespace Engine::UI {
namespace {

// A registry over an assets folder of its own, reading pictures as sprites.
class SpriteFilesTest : public ::testing::Test {
protected:
    SpriteFilesTest() : folder(rt.DataFolder() / "assets"), resources(folder) {
        std::filesystem::create_directories(folder / "Pictures");
        SpriteFiles::Register(resources);
    }
    void WriteText(const std::string& relative, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text is written out
        // before the next Load.
        std::ofstream(folder / relative, std::ios::binary) << text;
    }

    // The order of these members matters: folder is derived from rt, and resources from folder.
    Engine::Testing::TestRuntime rt;
    std::filesystem::path folder;
    ResourceRegistry resources;
};

TEST_F(SpriteFilesTest, APictureLoadsByFolderAndNameAtItsNativeSize) {
    Image picture(3, 2, {0, 0, 0, 255});
    // One odd pixel in a corner shows up a flip in either direction, and its alpha of 128 shows up
    // premultiplying: red would come back as about 128, not 255.
    picture.SetPixel(2, 0, {255, 10, 20, 128});  // top right
    ASSERT_TRUE(picture.WritePng(folder / "Pictures" / "image.logo_test.png").Ok());

    auto sprite = resources.Load<Sprite>("Pictures", "image.logo_test");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->name, "image.logo_test");
    EXPECT_EQ(sprite->NativeSize(), (Vector2{3.0f, 2.0f}));
    ASSERT_EQ(sprite->texture->width, 3);
    ASSERT_EQ(sprite->texture->height, 2);
    const std::uint8_t* p = sprite->texture->Pixel(2, 0);  // row 0 is the top, as in the file
    EXPECT_EQ(p[0], 255);
    EXPECT_EQ(p[1], 10);
    EXPECT_EQ(p[2], 20);
    EXPECT_EQ(p[3], 128);
    // Read once and kept.
    EXPECT_EQ(resources.Load<Sprite>("Pictures/image.logo_test"), sprite);
}

TEST_F(SpriteFilesTest, ASpriteRegisteredByCodeWinsOverTheFile) {
    // A readable picture exists under the same name, so the made sprite wins by precedence and not
    // for lack of a file.
    ASSERT_TRUE(Image(4, 4).WritePng(folder / "Pictures" / "Home.png").Ok());
    auto made = std::make_shared<Sprite>();
    made->name = "made";
    resources.Register<Sprite>("Pictures/Home", made);
    EXPECT_EQ(resources.Load<Sprite>("Pictures", "Home"), made);
}

TEST_F(SpriteFilesTest, MissingBrokenOrOutsidePicturesAreEmptyAndLogged) {
    WriteText("Pictures/Broken.png", "not a picture");
    WriteText("Outside.png", "");
    EXPECT_FALSE(resources.Load<Sprite>("Pictures", "Nowhere"));
    EXPECT_TRUE(rt.Logs().Contains("Pictures/Nowhere"));
    EXPECT_FALSE(resources.Load<Sprite>("Pictures", "Broken"));
    EXPECT_TRUE(rt.Logs().Contains("Broken.png cannot be read", LogLevel::Error));
    EXPECT_FALSE(resources.Load<Sprite>("Pictures/../../Outside"));
    // A text asset of the same name is another type: no sprite.
    WriteText("Pictures/Notes.txt", "hello");
    EXPECT_FALSE(resources.Load<Sprite>("Pictures", "Notes"));
}

}  // namespace
}  // namespace Engine::UI
