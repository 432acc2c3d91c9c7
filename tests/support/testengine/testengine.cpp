// A plug-in for the host's tests. Its page holds result lines already joined, one per text
// line: line i goes into slot i, an empty line leaves its slot empty. Built several times with
// other names and addresses (see CMakeLists.txt).
#include "engineinfo.h"
#include "testengineconfig.h"
#include "toolkit.h"

using namespace zembrax::toolkit;

#ifdef TEST_ENGINE_HOME
ZEMBRAX_ENGINE_CONSTANTS(TEST_ENGINE_NAME, TEST_SEARCH_URL, TEST_ENGINE_HOME,
                         TEST_ENGINE_HOME "login.php", TEST_ENGINE_HOME "signup.php",
                         ZEMBRAX_AUTHOR_1, "1.0", ZEMBRAX_ABOUT_A)
#else
ZEMBRAX_ENGINE_CONSTANTS(TEST_ENGINE_NAME, TEST_SEARCH_URL, "http://test.invalid/", "", "",
                         ZEMBRAX_AUTHOR_1, "1.0", ZEMBRAX_ABOUT_A)
#endif

#ifndef TEST_WITHOUT_PARSE
ZEMBRAX_EXPORT void Parse(const char *page, size_t pageLength, char **slots, int32_t highIndex)
{
    std::string_view rest = PageView(page, pageLength);
    for (std::size_t slot = 0; !rest.empty(); ++slot) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        if (!line.empty())
            StoreLine(slots, highIndex, slot, line);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    }
}
#endif

// A details page names the .torrent in an unquoted link, "<a href=ADDRESS>": TextBetween looks for
// its end marker from the page's start, so the end marker must not occur before the address.
ZEMBRAX_EXPORT void Description(const char *page, size_t pageLength, unsigned char *buffer)
{
    WriteDetailsAddress(buffer, TextBetween(PageView(page, pageLength), "href=", ">"));
}

#ifdef TEST_WITH_MESSAGE
ZEMBRAX_EXPORT const char *Message(const char *page, size_t pageLength)
{
    return Contains(PageView(page, pageLength), "BUSY") ? "Serwer jest przeciążony" : "";
}
#endif
