#include "common/ScriptedDialogs.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {
const char* KindName(ScriptedDialogs::Kind k)
{
    switch (k) {
    case ScriptedDialogs::Kind::Message: return "message box";
    case ScriptedDialogs::Kind::OpenFile: return "open dialog";
    case ScriptedDialogs::Kind::SaveFile: return "save dialog";
    case ScriptedDialogs::Kind::ChooseFolder: return "folder dialog";
    case ScriptedDialogs::Kind::PageSetup: return "page setup";
    case ScriptedDialogs::Kind::OpenUrl: return "web address";
    case ScriptedDialogs::Kind::Modal: return "modal window";
    }
    return "?";
}
DialogService* g_installed = nullptr;
} // namespace

ScriptedDialogs::ScriptedDialogs()
{
    m_previous = g_installed;
    g_installed = this;
    DialogService::Install(this);
}

ScriptedDialogs::~ScriptedDialogs()
{
    if (!m_answers.empty())
        ADD_FAILURE() << m_answers.size() << " scripted answer(s) never used; first: " << KindName(m_answers.front().kind);
    g_installed = m_previous;
    DialogService::Install(m_previous);
}

void ScriptedDialogs::AnswerMessage(const QString& expectedText) { m_answers.push_back({Kind::Message, expectedText, {}}); }
void ScriptedDialogs::AnswerOpenFile(const QString& path) { m_answers.push_back({Kind::OpenFile, path, {}}); }
void ScriptedDialogs::AnswerSaveFile(const QString& path) { m_answers.push_back({Kind::SaveFile, path, {}}); }
void ScriptedDialogs::AnswerChooseFolder(const QString& path) { m_answers.push_back({Kind::ChooseFolder, path, {}}); }
void ScriptedDialogs::AnswerPageSetup(const QString& settings) { m_answers.push_back({Kind::PageSetup, settings, {}}); }
void ScriptedDialogs::AnswerOpenUrl() { m_answers.push_back({Kind::OpenUrl, QString(), {}}); }
void ScriptedDialogs::AnswerModal(std::function<void(QWidget*)> act) { m_answers.push_back({Kind::Modal, QString(), std::move(act)}); }

bool ScriptedDialogs::Take(Kind kind, const QString& what, Answer* out)
{
    if (m_answers.empty()) {
        ADD_FAILURE() << "Unexpected " << KindName(kind) << ": " << what.toStdString();
        return false;
    }
    if (m_answers.front().kind != kind) {
        ADD_FAILURE() << "Expected a " << KindName(m_answers.front().kind) << " but got a " << KindName(kind) << ": "
                      << what.toStdString();
        return false;
    }
    *out = std::move(m_answers.front());
    m_answers.pop_front();
    return true;
}

void ScriptedDialogs::Message(const QString& text, QWidget*)
{
    messages << text;
    if (m_messagesAllowed && (m_answers.empty() || m_answers.front().kind != Kind::Message))
        return;
    Answer a;
    if (Take(Kind::Message, text, &a) && !a.value.isNull())
        EXPECT_EQ(text.toStdString(), a.value.toStdString());
}

QString ScriptedDialogs::OpenFile(const QString& caption, const QString&, const QString&, QWidget*,
                                  const QString& prompt)
{
    fileCaptions << caption;
    filePrompts << prompt;
    Answer a;
    return Take(Kind::OpenFile, caption, &a) ? a.value : QString();
}

QString ScriptedDialogs::SaveFile(const QString& caption, const QString& proposedName, const QString& startFolder,
                                  QWidget*)
{
    fileCaptions << caption;
    proposedNames << proposedName;
    saveFolders << startFolder;
    Answer a;
    return Take(Kind::SaveFile, caption + QStringLiteral(" / ") + proposedName, &a) ? a.value : QString();
}

QString ScriptedDialogs::ChooseFolder(const QString& caption, const QString&, QWidget*, const QString& prompt)
{
    fileCaptions << caption;
    filePrompts << prompt;
    Answer a;
    return Take(Kind::ChooseFolder, caption, &a) ? a.value : QString();
}

QString ScriptedDialogs::PageSetup(const QString& current, QWidget*)
{
    Answer a;
    return Take(Kind::PageSetup, current, &a) ? a.value : QString();
}

bool ScriptedDialogs::OpenUrl(const QString& url)
{
    urls << url;
    Answer a;
    return Take(Kind::OpenUrl, url, &a);
}

void ScriptedDialogs::RunModal(QWidget* window, QWidget*)
{
    modalTitles << window->windowTitle();
    Answer a;
    const bool ok = Take(Kind::Modal, window->windowTitle(), &a);
    if (ok && a.act)
        a.act(window);
    if (window->isVisible())
        window->close();
}
