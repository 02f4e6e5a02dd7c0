#include "window/controle.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>

namespace {

// A label marked with this property grows to fit its text, as the score lines must.
constexpr char ajuste[] = "ajuste";

QColor rgb(Couleur couleur)
{
    switch (couleur) {
    case Couleur::clSkyBlue: return QColor(166, 202, 240);
    case Couleur::clRed: return QColor(255, 0, 0);
    case Couleur::clBlack: return QColor(0, 0, 0);
    case Couleur::clWindow: break;
    }
    return QApplication::palette().color(QPalette::Base);
}

void colorer(QWidget *c, QPalette::ColorRole role, Couleur couleur)
{
    if (couleur == Couleur::clWindow) {
        // An empty palette inherits every role again, so the box follows the system theme.
        c->setPalette(QPalette());
        return;
    }
    QPalette p = c->palette();
    p.setColor(role, rgb(couleur));
    c->setPalette(p);
}

Couleur lire(const QWidget *c, QPalette::ColorRole role, Couleur defaut)
{
    const QColor vu = c->palette().color(role);
    for (Couleur k : {Couleur::clSkyBlue, Couleur::clRed, Couleur::clBlack})
        if (vu == rgb(k) && k != defaut)
            return k;
    return defaut;
}

} // namespace

namespace controle {

void montrer(QWidget *c, bool visible)
{
    if (visible)
        c->setVisible(true);
    else
        cacher(c);
}
void montrer(QWidget *c) { c->setVisible(true); }

void cacher(QWidget *c)
{
    // Qt would hand the focus of a hidden control to the next tab stop, often
    // "Quitter", where a habitual Enter or Space would end the program mid-exercise.
    QWidget *focus = QApplication::focusWidget();
    if (focus && (focus == c || c->isAncestorOf(focus)))
        c->window()->setFocus(Qt::OtherFocusReason);
    c->setVisible(false);
}
bool visible(const QWidget *c) { return !c->isHidden(); }

void ecrire(QWidget *c, const QString &texte)
{
    if (auto *boite = qobject_cast<QLineEdit *>(c)) {
        boite->setText(texte);
    } else if (auto *etiquette = qobject_cast<QLabel *>(c)) {
        etiquette->setText(texte);
        if (etiquette->property(ajuste).toBool())
            etiquette->adjustSize();
    }
}

QString texte(const QWidget *c)
{
    if (auto *boite = qobject_cast<const QLineEdit *>(c))
        return boite->text();
    if (auto *etiquette = qobject_cast<const QLabel *>(c))
        return etiquette->text();
    return {};
}

void fond(QWidget *c, Couleur couleur) { colorer(c, QPalette::Base, couleur); }
void encre(QWidget *c, Couleur couleur) { colorer(c, QPalette::WindowText, couleur); }
Couleur fond(const QWidget *c) { return lire(c, QPalette::Base, Couleur::clWindow); }
Couleur encre(const QWidget *c) { return lire(c, QPalette::WindowText, Couleur::clBlack); }

void placerGauche(QWidget *c, int gauche) { c->move(gauche, c->y()); }
int gauche(const QWidget *c) { return c->x(); }

void focus(QWidget *c) { c->setFocus(Qt::OtherFocusReason); }

bool coche(const QWidget *c)
{
    auto *bouton = qobject_cast<const QAbstractButton *>(c);
    return bouton && bouton->isChecked();
}

} // namespace controle
