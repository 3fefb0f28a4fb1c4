/*
 * Pins down how skill rows turn from bytes into records and back. The tests parse bytes built in
 * memory and compare them with lists made by Records, then go through the file at ListPath, which
 * Read, ReadActive and Write find without being given a path. Order matters in the second test:
 * the check for a missing file must come before the list is written.
 */
#include "rulesdata/SkillList.h"

#include "RulesDataTestEnv.h"

namespace {
struct Skill {
    bool active;
    const char* ability;
    const char* name;
};

QList<SkillRecord> Records(std::initializer_list<Skill> skills)
{
    QList<SkillRecord> out;
    for (const Skill& s : skills)
        out << SkillRecord{s.active, QString::fromLatin1(s.ability), QString::fromLatin1(s.name)};
    return out;
}
} // namespace

class SkillListTest : public RulesDataTest {
protected:
    QString ListPath() const { return UserPath(QStringLiteral("SkillsList")); }
};

TEST_F(SkillListTest, FileRoundTripsByteForByte)
{
    // Inactive rows carry 0 here because a record keeps only whether the flag was X: a row flagged
    // Y would parse as inactive too, but could not come back as Y.
    const QByteArray bytes = CrLines({kOgc, "X,STR,Climb", "0,INT,Knowledge (arcana)", "X,CHA,Use Magic Device", "0,,"});
    const QList<SkillRecord> skills = SkillList::Parse(bytes);
    EXPECT_EQ(skills, Records({{true, "STR", "Climb"}, {false, "INT", "Knowledge (arcana)"},
                               {true, "CHA", "Use Magic Device"}, {false, "", ""}}));
    // The kOgc line is in no record, so Format has to put it back itself for the bytes to match.
    EXPECT_EQ(SkillList::Format(skills), bytes);

    // The file is laid down without Write, so Read is checked on its own first.
    TestEnv::WriteFile(ListPath(), bytes);
    EXPECT_EQ(SkillList::Read(), skills);
    ASSERT_TRUE(SkillList::Write(skills));
    EXPECT_EQ(TestEnv::ReadFile(ListPath()), bytes);
}

TEST_F(SkillListTest, ReadingEdgeCases)
{
    struct Case {
        const char* what;
        QByteArray bytes;
        QList<SkillRecord> skills;
    };
    const Case cases[] = {
        {"open content line only: no rows", CrLines({kOgc}), {}},
        {"comment last: no row for it", CrLines({kOgc, "X,DEX,Hide", "#end"}), Records({{true, "DEX", "Hide"}})},
        {"comment anywhere is passed over", CrLines({"X,DEX,Hide", "#x", "X,WIS,Spot"}),
         Records({{true, "DEX", "Hide"}, {true, "WIS", "Spot"}})},
        {"blank line: inactive row without cells", CrLines({kOgc, ""}), Records({{false, "", ""}})},
        {"flag other than X is inactive", CrLines({"x,DEX,Hide", "Y,DEX,Move Silently"}),
         Records({{false, "DEX", "Hide"}, {false, "DEX", "Move Silently"}})},
        {"fields after the third are dropped", CrLines({"X,STR,Climb,extra"}), Records({{true, "STR", "Climb"}})},
        {"missing fields are empty", CrLines({"X"}), Records({{true, "", ""}})},
        {"LF and CR LF line ends", QByteArray("X,STR,Climb\nX,DEX,Hide\r\n"),
         Records({{true, "STR", "Climb"}, {true, "DEX", "Hide"}})},
        {"no final line end", QByteArray("X,STR,Climb"), Records({{true, "STR", "Climb"}})},
        {"empty file", QByteArray(), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(SkillList::Parse(c.bytes), c.skills);
    }
    EXPECT_TRUE(SkillList::Read().isEmpty()); // missing file

    TestEnv::WriteFile(ListPath(), CrLines({kOgc, "X,STR,Climb", "0,DEX,Hide", "X,WIS,Spot"}));
    // Hide, flagged 0, is left out and the others keep their order.
    EXPECT_EQ(SkillList::ReadActive(), Records({{true, "STR", "Climb"}, {true, "WIS", "Spot"}}));
}
