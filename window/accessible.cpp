// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/accessible.h"

#include "window/controle.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QAccessible::Role roleDe(const QWidget *controle)
{
    return qobject_cast<const QLineEdit *>(controle) ? QAccessible::EditableText : QAccessible::StaticText;
}

} // namespace

void Accessible::doter(QWidget *controle, bool cliquable)
{
    remplacer(controle, new Accessible(controle, cliquable, roleDe(controle)));
}

void Accessible::doterAnnonce(QWidget *etiquette)
{
    remplacer(etiquette, new Accessible(etiquette, false, QAccessible::Notification));
}

void Accessible::doterCase(QWidget *etiquette, const QString &place)
{
    remplacer(etiquette, new Accessible(etiquette, false, roleDe(etiquette), place));
}

void Accessible::renouveler(QWidget *controle)
{
    // With no screen reader there is nothing to renew, and Qt makes interfaces only when asked.
    if (!QAccessible::isActive())
        return;
    QAccessibleInterface *actuelle = QAccessible::queryAccessibleInterface(controle);
    if (auto *notre = dynamic_cast<Accessible *>(actuelle))
        remplacer(controle, new Accessible(controle, notre->cliquable, notre->role(), notre->place));
    else if (actuelle)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(actuelle));
}

void Accessible::remplacer(QWidget *controle, Accessible *interface)
{
    // Qt makes its interface on the first accessibility event, which building the control may have sent.
    if (QAccessibleInterface *deQt = QAccessible::queryAccessibleInterface(controle))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(deQt));
    QAccessible::registerAccessibleInterface(interface);
}

Accessible::Accessible(QWidget *controle, bool cliquable, QAccessible::Role role, const QString &place)
    : QAccessibleWidget(controle, role), cliquable(cliquable), place(place)
{
}

QString Accessible::texte() const { return controle::texte(widget()); }

// "reste, ligne 1, colonne 5 : 7"; a bar or a minus sign shows no digit and is read by its place.
// A label that shows nothing says nothing, as Qt's own would: the empty cells of a product row.
QString Accessible::placeEtChiffre(const QString &ou) const
{
    const QString t = texte();
    if (t.isEmpty() && qobject_cast<const QLabel *>(widget()))
        return {};
    const bool chiffres = !t.isEmpty() && std::all_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); });
    //: %1 is where a cell of the board stands, %2 the digit written in it.
    return chiffres ? tr("%1 : %2").arg(ou, t) : ou;
}

QString Accessible::text(QAccessible::Text quoi) const
{
    const bool etiquette = qobject_cast<const QLabel *>(widget()) != nullptr;
    // A screen reader's review of the screen reads each object by its name alone: a cell of the
    // board says where it stands and its digit. Any other label is read by what it shows.
    if (quoi == QAccessible::Name) {
        if (!place.isEmpty())
            return placeEtChiffre(place);
        auto *boite = qobject_cast<const QLineEdit *>(widget());
        if (boite && boite->isReadOnly())
            return placeEtChiffre(widget()->accessibleName());
        if (etiquette && widget()->accessibleName().isEmpty())
            return texte();
    }
    if (quoi == QAccessible::Value && !etiquette)
        return texte();
    return QAccessibleWidget::text(quoi);
}

QAccessible::State Accessible::state() const
{
    QAccessible::State etat = QAccessibleWidget::state();
    // A notification with nothing to say is not there: an empty score line.
    if (role() == QAccessible::Notification && texte().isEmpty())
        etat.invisible = true;
    if (auto *boite = qobject_cast<const QLineEdit *>(widget())) {
        etat.readOnly = boite->isReadOnly();
        etat.editable = !boite->isReadOnly();
    }
    return etat;
}

void *Accessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QStringList Accessible::actionNames() const
{
    QStringList actions = QAccessibleWidget::actionNames();
    if (cliquable)
        actions.prepend(pressAction());
    return actions;
}

void Accessible::doAction(const QString &action)
{
    if (!cliquable || action != pressAction()) {
        QAccessibleWidget::doAction(action);
        return;
    }
    QWidget *controle = widget();
    // No mouse can click a control that is not on screen.
    if (!controle->isVisible() || !controle->isEnabled())
        return;
    // A left click in its middle, queued as the mouse's would be: whatever takes or drops the
    // window's clicks (a pause, the click tracker) does the same with this one. The screen reader
    // gets its answer at once; the step, pauses included, runs afterwards from the event loop.
    const QPointF milieu = QRectF(controle->rect()).center();
    const QPointF ecran = controle->mapToGlobal(milieu);
    QCoreApplication::postEvent(controle, new QMouseEvent(QEvent::MouseButtonPress, milieu, ecran, Qt::LeftButton,
                                                          Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(controle, new QMouseEvent(QEvent::MouseButtonRelease, milieu, ecran, Qt::LeftButton,
                                                          Qt::NoButton, Qt::NoModifier));
}

void Accessible::selection(int, int *debut, int *fin) const { *debut = *fin = 0; }
int Accessible::selectionCount() const { return 0; }
void Accessible::addSelection(int, int) {}
void Accessible::removeSelection(int) {}
void Accessible::setSelection(int, int, int) {}

int Accessible::cursorPosition() const
{
    auto *boite = qobject_cast<const QLineEdit *>(widget());
    return boite ? boite->cursorPosition() : 0;
}
void Accessible::setCursorPosition(int) {}

QString Accessible::text(int debut, int fin) const
{
    const QString t = texte();
    if (fin < 0 || fin > t.size())
        fin = int(t.size());
    if (debut < 0 || debut > fin)
        return {};
    return t.mid(debut, fin - debut);
}

int Accessible::characterCount() const { return int(texte().size()); }
QRect Accessible::characterRect(int) const { return {}; }
int Accessible::offsetAtPoint(const QPoint &) const { return -1; }
void Accessible::scrollToSubstring(int, int) {}

QString Accessible::attributes(int, int *debut, int *fin) const
{
    *debut = 0;
    *fin = characterCount();
    return {};
}
