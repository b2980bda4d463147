#include <gtest/gtest.h>

#include "games/line_clear/Snapshot.h"

namespace qb::line_clear {
namespace {

SnapshotData Sample() {
    SnapshotData data;
    data.cells.assign(100, false);
    data.cells[0] = data.cells[11] = data.cells[99] = true;
    data.score = 120;
    data.slots[0] = {Types::L0, 1};
    data.slots[2] = {Types::New10, 3};
    return data;
}

TEST(SnapshotTest, WritesEveryCellThenTheScoreThenTheSlots) {
    std::string cells;
    for (int i = 0; i < 100; ++i) cells += (i == 0 || i == 11 || i == 99) ? "1-" : "0-";
    EXPECT_EQ(EncodeSnapshot(Sample()), cells + "+120+L0-1++New10-3");
    const auto back = DecodeSnapshot(EncodeSnapshot(Sample()), 10, 10);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, Sample());
}

TEST(SnapshotTest, DamagedSnapshotsAreRefusedWithAReason) {
    const std::string good = EncodeSnapshot(Sample());
    const std::string board = good.substr(0, good.find('+'));
    struct Case {
        const char* name;
        std::string text;
        const char* reason;
    };
    const Case cases[] = {
        {"empty", "", "fields"},
        {"too few cells", board.substr(2) + "+120+L0-1++", "99 cells"},
        {"a cell that is not 0 or 1", "2-" + board.substr(2) + "+120+L0-1++", "not 0 or 1"},
        {"board not ended", board.substr(0, board.size() - 1) + "+120+L0-1++", "end"},
        {"negative score", board + "+-5+L0-1++", "score"},
        {"score too large", board + "+99999999999+L0-1++", "score"},
        {"unknown type", board + "+120+Q0-1++", "slot 1"},
        {"four turns", board + "+120++I1-4+", "slot 2"},
        {"no turns", board + "+120+++I1", "slot 3"},
        {"no piece at all", board + "+120+++", "every slot"},
        {"an extra field", good + "+O0-0", "fields"},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_FALSE(DecodeSnapshot(c.text, 10, 10, &why)) << c.name;
        EXPECT_NE(why.find(c.reason), std::string::npos) << c.name << ": " << why;
    }
    // The same text read for another board size is refused too.
    EXPECT_FALSE(DecodeSnapshot(good, 8, 8));
}

}  // namespace
}  // namespace qb::line_clear
