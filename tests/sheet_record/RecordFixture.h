#pragma once
// A fresh sheet over a copy of the shipped data, with the shipped startup rules loaded.
#include "common/TestEnv.h"
#include "core/StartupItems.h"
#include "sheet/layout/CharacterW.h"

#include "platform/ListBox.h"
#include "platform/TextArea.h"

#include <QByteArray>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QPointer>
#include <QString>

#include <gtest/gtest.h>

class RecordTest : public OakTest {
protected:
    void SetUp() override
    {
        OakTest::SetUp();
        CopyShippedData();
        ASSERT_TRUE(StartupItems::ReadStartupFile());
        sheet = CharacterW::OpenNew();
    }
    void TearDown() override
    {
        delete sheet.data();
        StartupItems::Reset();
        OakTest::TearDown();
    }
    // Writes a data file under the temporary data folder, lines joined by CR as the program writes them.
    void WriteData(const QString& relativePath, const QString& lines)
    {
        QString text = lines;
        text.replace(QLatin1Char('\n'), QChar(13));
        TestEnv::WriteFile(DataDir() + QLatin1Char('/') + relativePath, text.toLatin1());
    }

    QPointer<CharacterW> sheet;
};
