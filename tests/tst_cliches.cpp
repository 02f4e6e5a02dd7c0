// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The level group, the buttons and the frames of the boxes are drawn from pictures kept per
// state. Beside the real window stands a twin built from Qt's own controls at the same
// places, with the same texts, fonts and palettes; after the same events both must look the
// same to the pixel, whatever state was drawn before.
#include "banc.h"

#include "window/style.h"

#include <QStyleHints>

class TestCliches : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void commeQt_data();
    void commeQt();
};

namespace {

const QStringList dessines = {u"RadioGroup1"_s, u"niv1"_s, u"niv2"_s, u"niv3"_s, u"valid"_s,
                              u"demarrer"_s,    u"Button1"_s, u"hilfe"_s};
// ... and every box.
bool dessine(const QWidget *c) { return dessines.contains(c->objectName()) || qobject_cast<const QLineEdit *>(c); }

// Qt's own controls where the window's stand.
class Jumeau
{
public:
    explicit Jumeau(const Banc &b)
    {
        QWidget *client = b.w(u"client"_s);
        fenetre.resize(client->size());
        fenetre.setAutoFillBackground(true);
        fenetre.setBackgroundRole(QPalette::Window);
        fenetre.setFont(client->font());
        // In the window's stacking order: the frame under its buttons.
        for (QObject *o : client->children()) {
            auto *vrai = qobject_cast<QWidget *>(o);
            if (!vrai || !dessine(vrai))
                continue;
            QWidget *copie = nullptr;
            if (auto *g = qobject_cast<QGroupBox *>(vrai))
                copie = new QGroupBox(g->title(), &fenetre);
            else if (auto *r = qobject_cast<QRadioButton *>(vrai))
                copie = new QRadioButton(r->text(), &fenetre);
            else if (auto *p = qobject_cast<QPushButton *>(vrai)) {
                auto *bouton = new QPushButton(p->text(), &fenetre);
                bouton->setAutoDefault(p->autoDefault());
                copie = bouton;
            } else if (auto *e = qobject_cast<QLineEdit *>(vrai)) {
                auto *boite = new QLineEdit(&fenetre);
                boite->setReadOnly(e->isReadOnly());
                copie = boite;
            }
            QVERIFY(copie);
            copie->setObjectName(vrai->objectName());
            copie->setGeometry(vrai->geometry());
            copie->setFont(vrai->font());
            if (vrai->testAttribute(Qt::WA_SetPalette))
                copie->setPalette(vrai->palette());
            copie->setBackgroundRole(vrai->backgroundRole());
            // A box of the twin shows the window colour through its corners instead of filling
            // them: its frame is then drawn by Qt afresh every time.
            copie->setAutoFillBackground(vrai->autoFillBackground() && !qobject_cast<QLineEdit *>(vrai));
            copie->setFocusPolicy(Qt::StrongFocus);
            copies[vrai] = copie;
            noms << vrai->objectName();
        }
        // The board's boxes, the answer box and the six of the equality.
        QCOMPARE(noms.size(), dessines.size() + Plateau::derniereBoite + 1 + 6);
        fenetre.move(b.fm.pos());
        fenetre.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
    }
    // Shows, checks and writes its controls as the window's are. Qt keeps a button hidden under the
    // mouse marked as under it, and draws it so when it is shown again; the twin follows.
    void suivre()
    {
        for (auto &[vrai, copie] : copies) {
            copie->setVisible(!vrai->isHidden());
            copie->setAttribute(Qt::WA_UnderMouse, vrai->underMouse());
            if (auto *e = qobject_cast<QLineEdit *>(vrai))
                static_cast<QLineEdit *>(copie)->setText(e->text());
            if (auto *r = qobject_cast<QRadioButton *>(vrai))
                static_cast<QRadioButton *>(copie)->setChecked(r->isChecked());
            copie->setPalette(vrai->testAttribute(Qt::WA_SetPalette) ? vrai->palette() : QPalette());
        }
    }
    QWidget *w(const QString &nom) { return fenetre.findChild<QWidget *>(nom); }

    QWidget fenetre;
    std::map<QWidget *, QWidget *> copies;
    QStringList noms;
};

// One step of a row, played on the window or on its twin: `c` finds a control by name.
using Pas = std::function<void(QWidget *fenetre, const std::function<QWidget *(const QString &)> &c)>;

QPoint centre(QWidget *fenetre, QWidget *c) { return c->mapTo(fenetre, c->rect().center()); }

Pas cliquerSurNom(const QString &nom)
{
    return [nom](QWidget *, const auto &c) { cliquerSur(c(nom)); };
}
Pas survoler(const QString &nom)
{
    return [nom](QWidget *f, const auto &c) { QTest::mouseMove(f->windowHandle(), centre(f, c(nom))); };
}
Pas enfoncer(const QString &nom)
{
    return [nom](QWidget *f, const auto &c) { QTest::mousePress(f->windowHandle(), Qt::LeftButton, {}, centre(f, c(nom))); };
}
// Let go away from the button: no click.
Pas lacherAilleurs()
{
    return [](QWidget *f, const auto &) { QTest::mouseRelease(f->windowHandle(), Qt::LeftButton, {}, QPoint(5, 5)); };
}
Pas focusClavier(const QString &nom)
{
    return [nom](QWidget *, const auto &c) {
        c(nom)->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(c(nom)->hasFocus());
    };
}
Pas griser(const QString &nom)
{
    return [nom](QWidget *, const auto &c) { c(nom)->setEnabled(false); };
}
// A theme of other colours, as a desktop may switch to.
Pas autresCouleurs()
{
    return [](QWidget *, const auto &) {
        QPalette p = QApplication::palette();
        p.setColor(QPalette::Window, QColor(250, 240, 200));
        p.setColor(QPalette::WindowText, QColor(20, 20, 120));
        p.setColor(QPalette::Button, QColor(200, 230, 250));
        p.setColor(QPalette::ButtonText, QColor(120, 0, 60));
        QApplication::setPalette(p);
        QCoreApplication::processEvents();
    };
}

} // namespace

void TestCliches::initTestCase()
{
    QApplication::setStyle(new Style);
    // The answer box's cursor stays lit instead of blinking, the same in both windows.
    QApplication::setCursorFlashTime(0);
    // Whatever the desktop says, a focus frame is drawn only after a key moved the focus.
    QApplication::styleHints()->setTabFocusBehavior(Qt::TabFocusAllControls);
}

void TestCliches::commeQt_data()
{
    QTest::addColumn<std::vector<Pas>>("pas");
    // Before the steps, only the window plays a division, under way or to its end: the twin
    // then shows and writes what the window does.
    QTest::addColumn<QString>("division");

    const Pas niveau2 = cliquerSurNom(u"niv2"_s);
    QTest::newRow("au depart") << std::vector<Pas>{} << QString();
    QTest::newRow("niveau choisi") << std::vector<Pas>{niveau2} << QString();
    QTest::newRow("souris sur un niveau") << std::vector<Pas>{niveau2, survoler(u"niv3"_s)} << QString();
    QTest::newRow("souris sur un bouton") << std::vector<Pas>{niveau2, survoler(u"Button1"_s)} << QString();
    QTest::newRow("bouton enfonce") << std::vector<Pas>{niveau2, enfoncer(u"demarrer"_s)} << QString();
    QTest::newRow("bouton relache") << std::vector<Pas>{niveau2, enfoncer(u"Button1"_s), lacherAilleurs()}
                                    << QString();
    QTest::newRow("focus au clavier") << std::vector<Pas>{niveau2, focusClavier(u"niv2"_s)} << QString();
    QTest::newRow("focus passe") << std::vector<Pas>{niveau2, focusClavier(u"niv2"_s), focusClavier(u"demarrer"_s)}
                                 << QString();
    QTest::newRow("retour au premier niveau")
        << std::vector<Pas>{niveau2, focusClavier(u"niv2"_s), cliquerSurNom(u"niv1"_s)} << QString();
    QTest::newRow("grises") << std::vector<Pas>{niveau2, griser(u"niv3"_s), griser(u"Button1"_s)} << QString();
    QTest::newRow("autres couleurs") << std::vector<Pas>{niveau2, autresCouleurs()} << QString();
    QTest::newRow("division en cours") << std::vector<Pas>{} << u"en cours"_s;
    QTest::newRow("reponse quittee") << std::vector<Pas>{focusClavier(u"hilfe"_s)} << u"en cours"_s;
    QTest::newRow("division finie, niveaux revenus") << std::vector<Pas>{} << u"finie"_s;
}

void TestCliches::commeQt()
{
    QFETCH(std::vector<Pas>, pas);
    QFETCH(QString, division);
    QString focusVrai;
    const QPalette palette = QApplication::palette();
    auto remettre = qScopeGuard([&] { QApplication::setPalette(palette); });

    Banc b;
    Jumeau jumeau(b);
    if (QTest::currentTestFailed())
        return;
    QWidget *client = b.w(u"client"_s);

    // The window, then its twin, each active in its turn, as a child sees it.
    QMap<QString, QImage> vus[2];
    for (int cote = 0; cote < 2; ++cote) {
        QWidget *fenetre = cote == 0 ? static_cast<QWidget *>(&b.fm) : &jumeau.fenetre;
        fenetre->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fenetre));
        auto trouver = [&](const QString &nom) { return cote == 0 ? b.w(nom) : jumeau.w(nom); };
        if (cote == 0 && !division.isEmpty()) {
            const Division d(2, 1987, 12);
            b.nouvelle(2, d.dividende, d.diviseur);
            b.trouverPartiel(d);
            if (division == u"finie"_s) {
                QVERIFY(b.finirParAide() > 0);
            } else {
                // A digit found, its product given in red, the remainder being typed.
                b.repondre(u"1"_s);
                b.cliquer(u"hilfe"_s);
                b.taper(u"reponse"_s, u"7"_s);
                QVERIFY(b.w(u"reponse"_s)->hasFocus());
            }
            jumeau.suivre();
        }
        for (const Pas &p : pas) {
            p(fenetre, trouver);
            if (QTest::currentTestFailed())
                return;
        }
        if (cote == 0) {
            jumeau.suivre();
            QWidget *focus = b.fm.focusWidget();
            focusVrai = focus && dessine(focus) ? focus->objectName() : QString();
        } else if (focusVrai.isEmpty()) {
            if (QWidget *focus = jumeau.fenetre.focusWidget())
                focus->clearFocus();
        } else if (!jumeau.w(focusVrai)->hasFocus()) {
            // The window gives the focus itself at times, as at the start.
            jumeau.w(focusVrai)->setFocus(Qt::OtherFocusReason);
            QTRY_VERIFY(jumeau.w(focusVrai)->hasFocus());
        }
        QWidget *zone = cote == 0 ? client : &jumeau.fenetre;
        for (const QString &nom : jumeau.noms) {
            QWidget *c = trouver(nom);
            if (!c->isHidden())
                vus[cote][nom] = zone->grab(c->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
        }
    }
    QCOMPARE(vus[0].keys(), vus[1].keys());
    QVERIFY(vus[0].contains(division == u"en cours"_s ? u"reponse"_s : u"niv1"_s));
    for (const QString &nom : vus[0].keys())
        QVERIFY2(vus[0][nom] == vus[1][nom], qPrintable(nom + u" differs from Qt's own"_s));
}

KORALUME_TEST_MAIN(TestCliches)
#include "tst_cliches.moc"
