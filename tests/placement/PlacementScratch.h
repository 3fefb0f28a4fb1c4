// A scratch install laid out as the build lays it out: the shipped data folder under
// "source/OakenmirrorData" and the placed one under "build/OakenmirrorData", for the tests of
// placing the data folder to set up and look into.
#pragma once

#include "common/TestEnv.h"
#include "core/DataPlacement.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

class PlacementScratch : public ::testing::Test {
protected:
    QString Shipped(const QString& rel = QString()) const
    {
        return scratch.filePath(QStringLiteral("source/OakenmirrorData/") + rel);
    }
    QString Installed(const QString& rel = QString()) const
    {
        return scratch.filePath(QStringLiteral("build/OakenmirrorData/") + rel);
    }
    // The placement's record of what it placed, in the placed folder.
    QString Record() const { return Installed(QLatin1String(DataPlacement::kRecordName)); }

    void WriteShipped(const QList<QPair<QString, QByteArray>>& files) const
    {
        for (const auto& [rel, bytes] : files)
            TestEnv::WriteFile(Shipped(rel), bytes);
    }

    QTemporaryDir scratch;
};
