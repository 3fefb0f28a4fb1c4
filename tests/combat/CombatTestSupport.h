#pragma once
// Shared pieces of the combat tests: a fixture with a fresh combat state, an empty preferences
// store and a scripted die; a scripted asker that fails the test on a question it was not told
// about; and small record builders.
#include "combat/roster/CombatRoster.h"
#include "common/TestEnv.h"
#include "core/AppCore.h"
#include "core/EasyPrefs.h"
#include "core/Random.h"
#include "core/TextUtil.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <deque>
#include <ostream>
#include <string>
#include <vector>

// Failure messages show texts as texts.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

// Answers the roster's questions from a script and records them. A question with no answer waiting
// fails the test and is answered Cancel; answers left unused fail it at the end.
class ScriptedAsker {
public:
    ~ScriptedAsker() { EXPECT_TRUE(answers.empty()) << answers.size() << " scripted answer(s) never used"; }

    CombatRoster::Asker Asker()
    {
        return [this](const CombatRoster::Question& q) {
            asked.push_back(q);
            if (answers.empty()) {
                ADD_FAILURE() << "unexpected question: " << q.message.toStdString();
                return false;
            }
            const bool a = answers.front();
            answers.pop_front();
            return a;
        };
    }

    std::deque<bool> answers;
    std::vector<CombatRoster::Question> asked;
};

class CombatTest : public OakTest {
protected:
    void SetUp() override
    {
        OakTest::SetUp();
        EasyPrefs::Clear();
        roster.SetAsker(asker.Asker());
    }
    void TearDown() override
    {
        EasyPrefs::Clear();
        OakTest::TearDown();
    }

    // A combatant named `name` with an initiative modifier, added as the sheet would (numbered).
    int Add(const QString& name, const QString& initiative = QString())
    {
        CombatCharRecord r;
        r.Name = name;
        r.Initiative = initiative;
        return roster.AppendCombatant(r, true);
    }

    QStringList RosterNames() const
    {
        QStringList out;
        for (const CombatCharRecord& r : roster.Records())
            out << r.Name;
        return out;
    }
    // The initiative rows as "score name" texts, marks as "*" in front.
    QStringList InitRows() const
    {
        QStringList out;
        for (const InitiativeRow& r : roster.Initiative().Rows())
            out << (r.Mark ? QStringLiteral("*") : QString()) + r.Score + QLatin1Char(' ') + r.Name;
        return out;
    }
    QString SelectedName() const
    {
        const int row = roster.Initiative().Selected();
        return row < 0 ? QString() : roster.Initiative().Row(row).Name;
    }

    ScriptedAsker asker;
    CombatRoster roster;
};

// "a|b|c" -> {"a", "b", "c"}
inline QStringList Split(const char* barSeparated)
{
    return QString::fromUtf8(barSeparated).split(QLatin1Char('|'), Qt::SkipEmptyParts);
}
