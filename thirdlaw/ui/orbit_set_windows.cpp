// The orbit-set windows. Until their runs are built, each is a window with its name, caption,
// context menu ("Закрыть", "Выход") and the close of its kind, so that the navigation between the
// program's windows works end to end.

#include "thirdlaw/ui/orbit_set_windows.h"

#include "common/ui/app_context.h"
#include "common/ui/window_kit.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>

namespace thirdlaw {

namespace {

QString u(const char* text) { return QString::fromUtf8(text); }

QString captionOf(OrbitSetKind kind) {
    switch (kind) {
        case OrbitSetKind::CPsim: return u("Общая начальная точка - одновременный пуск");
        case OrbitSetKind::CPseq: return u(" Орбиты с общей начальной точкой");
        case OrbitSetKind::ARsim: return u(" Орбиты - одновременный пуск ");
        case OrbitSetKind::ARseq: return u("Произвольные орбиты - последовательный пуск");
    }
    return {};
}

class PendingOrbitSetWindow final : public OrbitSetWindow {
public:
    PendingOrbitSetWindow(OrbitSetKind kind, OrbitSetHost& host) : kind_(kind), host_(host) {
        setObjectName(orbitSetWindowName(kind));
        setWindowTitle(captionOf(kind));
        // The sequential windows are loaded afresh at each opening.
        if (kind == OrbitSetKind::CPseq || kind == OrbitSetKind::ARseq) setAttribute(Qt::WA_DeleteOnClose);
        QAction* close = menuBar()->addAction(u("Закрыть"));
        close->setObjectName(QStringLiteral("Mnu_Close"));
        connect(close, &QAction::triggered, this, [this] { host_.closeOrbitSet(kind_); });
        auto* context = new QMenu(QStringLiteral("Context Menu"), this);
        context->setObjectName(QStringLiteral("Menu_Context"));
        QAction* closeItem = context->addAction(u("Закрыть"));
        closeItem->setObjectName(QStringLiteral("Menu_Close"));
        connect(closeItem, &QAction::triggered, this, [this] { host_.closeOrbitSet(kind_); });
        QAction* quit = context->addAction(u("Выход"));
        quit->setObjectName(QStringLiteral("Menu_Exit"));
        connect(quit, &QAction::triggered, this, [this] { host_.quit(); });
        tessmoor::installContextMenu(host_.ctx, *context, {this});
    }

protected:
    void closeEvent(QCloseEvent* event) override {
        host_.closeOrbitSet(kind_);
        event->accept();
    }

private:
    OrbitSetKind kind_;
    OrbitSetHost& host_;
};

}  // namespace

QString orbitSetWindowName(OrbitSetKind kind) {
    switch (kind) {
        case OrbitSetKind::CPseq: return QStringLiteral("Form_CPseq");
        case OrbitSetKind::CPsim: return QStringLiteral("Form_CPsim");
        case OrbitSetKind::ARseq: return QStringLiteral("Form_ARseq");
        case OrbitSetKind::ARsim: return QStringLiteral("Form_ARsim");
    }
    return {};
}

std::optional<OrbitSetKind> orbitSetForCommandLine(int number) {
    switch (number) {
        case 1:
        case 4: return OrbitSetKind::CPsim;
        case 2:
        case 3:
        case 5: return OrbitSetKind::ARsim;
        default: return std::nullopt;
    }
}

OrbitSetWindow* createOrbitSetWindow(OrbitSetKind kind, OrbitSetHost& host) {
    return new PendingOrbitSetWindow(kind, host);
}

}  // namespace thirdlaw
