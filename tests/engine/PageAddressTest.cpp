/*
 * Checks which address BrowserAddress() gives for a page in a folder, using a real file in a
 * temporary one.
 */
#include "engine/desktop/PageAddress.h"
#include "support/HeadlessEngine.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

TEST(PageAddress, APageOfTheGameOpensFromItsFolderAndAnAddressAsItIs)
{
    const TempFolder temp;
    // The space and the percent sign must come out as %20 and %25 in the file address.
    const std::string folder = temp.Path() + "our pages%";
    std::filesystem::create_directory(folder);
    std::ofstream(folder + "/support.html") << "<p>help</p>";
    const std::string page = "file://" + temp.Path() + "our%20pages%25/support.html";

    // A page loses its query but keeps its fragment, while an address with a scheme passes whole.
    // The path through ".." fails although it leads to the existing page.
    const std::pair<std::string, std::string> cases[]{
        {"support.html", page},
        {"support.html?g=OM&gv=1.05&o=android&ov=Linux%206", page},
        {"support.html#saving", page + "#saving"},
        {"https://publisher.test/support?g=OM", "https://publisher.test/support?g=OM"},
        {"mailto:help@publisher.test", "mailto:help@publisher.test"},
        {"terms.html", ""},
        {"../our pages%/support.html", ""},
        {"..", ""},
        {"", ""},
    };
    for (const auto& [address, opened] : cases)
        EXPECT_EQ(engine::BrowserAddress(address, folder), opened) << address;
    EXPECT_EQ(engine::BrowserAddress("support.html", ""), "");
}

} // namespace
