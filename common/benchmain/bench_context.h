#pragma once
// The context of the benchmarks that start a program: a temporary program folder, dialogs that
// answer every question Yes (no text, no file) and choose a 600 dpi PDF file as the printer, and
// pending events run only where the benchmark asks for them.

#include "common/ui/app_context.h"

#include <QString>
#include <QTemporaryDir>

namespace tessmoor {

class BenchDialogs final : public Dialogs {
public:
    QString pdf;  // the printer's file
    Answer message(const QString&, const QString&, Icon, Buttons) override { return Answer::Yes; }
    std::optional<QString> inputText(const QString&, const QString&, const QString&) override { return {}; }
    std::optional<QString> openFileName(const QString&, const QString&, const QString&) override { return {}; }
    std::optional<QString> saveFileName(const QString&, const QString&, const QString&) override { return {}; }
    bool choosePrinter(QPrinter& printer) override;
    QAction* popupMenu(const QPoint&, const QList<QAction*>&) override { return nullptr; }
};

class BenchContext final : public AppContext {
public:
    explicit BenchContext(bool runEvents = false);
    QString programFolder() const override { return folder_.path(); }
    QStringList arguments() const override { return {}; }
    Dialogs& dialogs() override { return answers; }
    void showHelp(int) override {}
    void beep() override {}
    void processEvents() override;
    void quit(int) override { quitRequested_ = true; }
    bool quitRequested() const override { return quitRequested_; }
    bool decimalComma() const override { return false; }

    BenchDialogs answers;

private:
    QTemporaryDir folder_;
    bool runEvents_;
    bool quitRequested_ = false;
};

}  // namespace tessmoor
