/*
 * Loads libcurl at run time and hands out one shared table of its functions per file name. Load
 * looks the name up in a process-wide map under a lock and calls Bind on the first request for it.
 * Bind opens the library, fills the table and runs libcurl's global initialisation, and its
 * outcome, good or bad, is what later calls get.
 */
#include "engine/net/CurlLibrary.h"

#include <map>
#include <memory>
#include <mutex>

#include "engine/platform/SharedLibrary.h"

namespace Engine::Net {
namespace {

Result<CurlLibrary> Bind(const std::string& file) {
    auto library = SharedLibrary::Open(file);
    if (!library) return Error{library.ErrorMessage()};
    CurlLibrary curl;
    SharedLibrary::Binder bind(library.Value());
    bind(curl.globalInit, "curl_global_init");
    bind(curl.easyInit, "curl_easy_init");
    bind(curl.easyCleanup, "curl_easy_cleanup");
    bind(curl.easySetopt, "curl_easy_setopt");
    bind(curl.easyGetinfo, "curl_easy_getinfo");
    bind(curl.easyStrerror, "curl_easy_strerror");
    bind(curl.easyEscape, "curl_easy_escape");
    bind(curl.free, "curl_free");
    bind(curl.slistAppend, "curl_slist_append");
    bind(curl.slistFreeAll, "curl_slist_free_all");
    bind(curl.mimeInit, "curl_mime_init");
    bind(curl.mimeAddpart, "curl_mime_addpart");
    bind(curl.mimeName, "curl_mime_name");
    bind(curl.mimeData, "curl_mime_data");
    bind(curl.mimeType, "curl_mime_type");
    bind(curl.mimeFree, "curl_mime_free");
    bind(curl.multiInit, "curl_multi_init");
    bind(curl.multiCleanup, "curl_multi_cleanup");
    bind(curl.multiAddHandle, "curl_multi_add_handle");
    bind(curl.multiRemoveHandle, "curl_multi_remove_handle");
    bind(curl.multiPerform, "curl_multi_perform");
    bind(curl.multiPoll, "curl_multi_poll");
    bind(curl.multiInfoRead, "curl_multi_info_read");
    // Must come before the first call through the table, whose pointers start out null.
    if (const Status bound = bind.Outcome(); !bound) return Error{bound.ErrorMessage()};
    if (const CURLcode init = curl.globalInit(CURL_GLOBAL_DEFAULT); init != CURLE_OK) {
        return Error{file + " failed to initialise (" + curl.easyStrerror(init) + ")"};
    }
    return curl;
}

}  // namespace

Result<const CurlLibrary*> CurlLibrary::Load(const std::string& file) {
    static std::mutex mutex;
    // Kept for the process, and never destroyed: transfers hold the functions, including
    // transfers torn down after static destruction began; a failure is not retried.
    static auto& loaded = *new std::map<std::string, std::unique_ptr<const Result<CurlLibrary>>>();
    // Held while Bind runs, so two threads asking for the same file cannot both initialise it; a
    // request for another file waits as well.
    const std::lock_guard lock(mutex);
    auto& entry = loaded[file];
    // A null entry means the file has not been tried yet; a stored failure is not null and is
    // reported by the next line.
    if (!entry) entry = std::make_unique<const Result<CurlLibrary>>(Bind(file));
    if (!*entry) return Error{entry->ErrorMessage()};
    // The pointer stays valid as the map grows, because each result has its own heap allocation
    // and entries are not erased.
    return &entry->Value();
}

}  // namespace Engine::Net
