#pragma once
// Surroundings of the class editor tests: the shared rules editor surroundings and the Load button.
#include "shell/RulesEditorTestEnv.h"

#include "editors/classeditor/CustomChClassWindow.h"

#include <QFile>
#include <QTabWidget>

class ClassEditorTest : public RulesEditorTest<CustomChClassWindow> {
protected:
    ClassEditorTest() : RulesEditorTest("CustomizeClassFile", "ClassFiles") {}

    // Loads `path` with the Load button above the tabs.
    void LoadFile(W* w, const QString& path)
    {
        dialogs->AnswerOpenFile(path);
        Button(w, "LoadClassFileButton")->click();
    }
};

inline const QString kSaveQuestion = QStringLiteral("Do you wish to save this Class File?");
inline const QString kInvalidQuestion =
    QStringLiteral("This is not a VALID class file. Click Save to return to the file to make changes.");
