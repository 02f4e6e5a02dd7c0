// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Preloaded (LD_PRELOAD) into a program whose start-up is timed offscreen,
// where no one outside can see the window: writes the monotonic time at which
// its first top-level window has been painted, in nanoseconds, and the size of
// that frame, to the file descriptor named by TAMPON_FD, then steps aside. The program itself is not
// changed and calls none of this; the only cost it adds is one event filter
// until the first frame.
#include <QApplication>
#include <QBackingStore>
#include <QEvent>
#include <QImage>
#include <QWidget>
#include <QWindow>

#include <ctime>
#include <unistd.h>

namespace {

// Painted means the backing store holds a picture, not the zeroed memory it starts as.
// Gives the size of the picture, or an empty one.
QSize peinte(QWindow *fenetre)
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->windowHandle() != fenetre || !w->backingStore())
            continue;
        const auto *image = dynamic_cast<const QImage *>(w->backingStore()->paintDevice());
        if (!image || image->isNull())
            return {};
        qint64 remplis = 0;
        for (int y = 0; y < image->height(); ++y) {
            const auto *ligne = reinterpret_cast<const QRgb *>(image->constScanLine(y));
            for (int x = 0; x < image->width(); ++x)
                remplis += qAlpha(ligne[x]) != 0;
        }
        constexpr int partPeinte = 9; // of ten
        if (remplis * 10 < qint64(image->width()) * image->height() * partPeinte)
            return {};
        return image->size();
    }
    return {};
}

class Guet : public QObject
{
public:
    Guet(int sortie, QObject *parent) : QObject(parent), sortie(sortie) {}

    bool eventFilter(QObject *objet, QEvent *evenement) override
    {
        const auto type = evenement->type();
        if (type != QEvent::Expose && type != QEvent::UpdateRequest)
            return false;
        auto *fenetre = qobject_cast<QWindow *>(objet);
        if (!fenetre || !fenetre->isTopLevel())
            return false;
        // The window paints while it handles this event: look once it is done.
        QMetaObject::invokeMethod(
            this,
            [this, fenetre] {
                if (fait)
                    return;
                const QSize taille = peinte(fenetre);
                if (taille.isEmpty())
                    return;
                timespec t{};
                clock_gettime(CLOCK_MONOTONIC, &t);
                const QByteArray ligne = QByteArray::number(qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec) + ' '
                                       + QByteArray::number(taille.width()) + ' ' + QByteArray::number(taille.height())
                                       + '\n';
                [[maybe_unused]] const auto ecrits = write(sortie, ligne.constData(), size_t(ligne.size()));
                close(sortie);
                fait = true;
                qApp->removeEventFilter(this);
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    int sortie;
    bool fait = false;
};

void guetter()
{
    bool ok = false;
    const int sortie = qEnvironmentVariableIntValue("TAMPON_FD", &ok);
    if (ok)
        qApp->installEventFilter(new Guet(sortie, qApp));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(guetter)
