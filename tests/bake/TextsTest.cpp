/*
 * Checks that a wrong placeholder in a text is reported with the line it stands on, not the line
 * where its entry begins.
 */
#include "bake/texts/TextSource.h"
#include "support/HeadlessEngine.h"

#include <gmock/gmock.h>

namespace bake {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(TextSource, APlaceholderSlipNamesItsOwnLine)
{
    const TempFolder folder;
    const Path file = Path(folder.Path()) / "texts.txt";
    WriteFile(file, "# A comment.\n[greeting]\nWelcome,\n{name}! You are {prize}.\n\n[other]\nNo {rank}\n");
    const std::vector<TextEntry> entries = ReadTextEntries(file);
    ASSERT_EQ(entries.size(), 2u);
    const std::string_view nameThenRank[] = {"name", "rank"};
    EXPECT_THAT([&] { entries[0].BodyWith(nameThenRank); },
                ThrowsMessage<SourceError>(HasSubstr("texts.txt:4: [greeting] needs {rank} before {prize}")));
    // An empty list of arguments leaves nothing for {rank}.
    EXPECT_THAT([&] { entries[1].BodyWith(std::span(nameThenRank).first(0)); },
                ThrowsMessage<SourceError>(HasSubstr("texts.txt:7: [other] has no argument left for {rank}")));
}

} // namespace
} // namespace bake
