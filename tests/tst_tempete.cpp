// SPDX-FileCopyrightText: 2026 The KORALUME developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Random event storms through the real window, in the spirit of a UI exerciser:
// seeded, repeatable streams of clicks anywhere, keys, text from all of Unicode,
// level changes and new divisions, with the window's invariants checked after
// every event. A failing stream names its seed; run it alone with
//   tst_tempete tempete:"graine N"
#include "joueur.h"

#include "window/attente.h"
#include "window/fenetrebilan.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QMenu>
#include <QProcess>
#include <QTimer>

#include <random>

namespace {

// Draws from the stream's own generator, so a seed replays the same divisions.
class HasardGraine : public Hasard
{
public:
    // Holds a reference, so the divisions and the storm's events draw from one sequence: an extra
    // draw on either side shifts everything after it. The generator must outlive this object.
    explicit HasardGraine(std::mt19937 &generateur) : generateur(generateur) {}
    // Both bounds of the distribution are included, hence n - 1: n = 10 gives 0 to 9. n must be at
    // least 1, since 0 - 1 wraps round to the largest quint32.
    quint32 random(quint32 n) override { return std::uniform_int_distribution<quint32>(0, n - 1)(generateur); }

private:
    std::mt19937 &generateur;
};

// The program's own pause, one millisecond long, with storm events fired into it.
class AttenteBreve : public Attente
{
public:
    // The length asked for is ignored. The call to pendant is queued before the wait begins, so it
    // runs only when an event loop takes it up, and does nothing if that happens once the wait is
    // over.
    void attendre(std::chrono::milliseconds) override
    {
        if (pendant)
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (dedans) {
                        pendant();
                        ++remplies;
                    }
                },
                Qt::QueuedConnection);
        dedans = true;
        Attente::attendre(std::chrono::milliseconds(1));
        dedans = false;
    }
    // Left empty, pauses pass with nothing fired into them. Tempete fills it in at the end of its
    // constructor.
    std::function<void()> pendant;
    bool dedans = false;
    // Counts the pauses in which pendant really ran; jouer fails a stream that ends with none.
    int remplies = 0;
};

constexpr int longueurGeante = 10'000;

// Text from all of Unicode, weighted towards what breaks text handling.
QString texteAuHasard(std::mt19937 &g)
{
    auto tirer = [&g](int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(g)); };
    auto entre = [&g](char32_t a, char32_t b) { return std::uniform_int_distribution<char32_t>(a, b)(g); };
    // About one text in 400 is giant, the others have 1 to 6 code points. These are not QChars: an
    // emoji counts for one here and takes two in the QString.
    const int longueur = tirer(400) == 0 ? longueurGeante : 1 + tirer(6);
    std::u32string points;
    points.reserve(std::size_t(longueur));
    // Tests the size instead of counting turns, because an emoji may bring a second code point
    // with it. A text can so end one longer than drawn: asked for 3, two letters and a joined
    // emoji make 4.
    while (int(points.size()) < longueur) {
        switch (tirer(10)) {
        case 0: points += entre(u'0', u'9'); break;
        case 1: points += entre(0x20, 0x7e); break;
        case 2: points += entre(0x0300, 0x036f); break; // combining marks
        case 3: points += tirer(2) ? entre(0x0590, 0x05ff) : entre(0x0600, 0x06ff); break; // Hebrew, Arabic
        case 4: points += tirer(2) ? entre(0x202a, 0x202e) : entre(0x2066, 0x2069); break; // bidi controls
        case 5: // emoji, now and then joined or dressed as pictures
            points += entre(0x1f300, 0x1faff);
            if (tirer(3) == 0)
                points += tirer(2) ? char32_t(0x200d) : char32_t(0xfe0f);
            break;
        case 6: { // digits of other scripts: Arabic-Indic, Devanagari, Thai, full-width, mathematical
            static constexpr char32_t zeros[] = {0x0660, 0x06f0, 0x0966, 0x0e50, 0xff10, 0x1d7ce};
            // Each entry is the zero of a run of ten consecutive digits, so adding 0 to 9 stays in
            // that script: 0x0966 + 3 is 0x0969, the Devanagari three.
            points += zeros[tirer(int(std::size(zeros)))] + char32_t(tirer(10));
            break;
        }
        case 7: points += tirer(2) ? entre(0x00, 0x1f) : entre(0x7f, 0x9f); break; // control characters
        default: { // any scalar value
            // The range is short by the 0x800 surrogates, and values from 0xd800 up are moved past
            // them: 0xd800 becomes 0xe000 and the last, 0x10f7ff, becomes 0x10ffff. Every scalar
            // value keeps the same chance, with no second draw.
            char32_t c = entre(0, 0x10ffff - 0x800);
            if (c >= 0xd800)
                c += 0x800; // skip the surrogates
            points += c;
        }
        }
    }
    // The length is passed because U+0000 is among the control characters drawn and must not end
    // the text.
    return QString::fromUcs4(points.data(), qsizetype(points.size()));
}

} // namespace

class TestTempete : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void tempete_data();
    void tempete() { jouer(); }
    void grandeTempete_data();
    void grandeTempete() { jouer(); }
    void horsPlateauArrete();
    void horsPlateau();

private:
    void jouer();
};

// The message handler is a plain function pointer, so its lambda can capture nothing; the handler
// it passes messages on to is kept in this static instead.
QtMessageHandler &precedent()
{
    static QtMessageHandler gestionnaire = nullptr;
    return gestionnaire;
}

void TestTempete::initTestCase()
{
    precedent() = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &contexte, const QString &message) {
        // Offscreen menus, and fonts without tables for the rarer scripts typed in: nothing to do with the program.
        if (!message.startsWith(u"This plugin does not support"_s) && !message.contains(u"OpenType support missing"_s))
            precedent()(type, contexte, message);
    });
}

void TestTempete::cleanupTestCase() { qInstallMessageHandler(precedent()); }

// One row per seed, in sequence: graines(101, 40, 25'000) makes "graine 101" to "graine 140". The
// row's name carries the seed, so a failing stream can be picked out on the command line.
static void graines(quint32 premiere, int nombre, int evenements)
{
    QTest::addColumn<quint32>("graine");
    QTest::addColumn<int>("evenements");
    for (quint32 g = premiere; g < premiere + quint32(nombre); ++g)
        QTest::newRow(qPrintable(u"graine %1"_s.arg(g))) << g << evenements;
}

// A short storm for every build.
void TestTempete::tempete_data() { graines(1, 8, 6000); }

// A million events over forty seeds, for the long run.
void TestTempete::grandeTempete_data() { graines(101, 40, 25'000); }

namespace {

// One stream: the window, its draw and pause, the generator and what the checks remember.
class Tempete
{
public:
    explicit Tempete(quint32 graine) : generateur(graine), hasard(generateur), b(&hasard, &attente), joueur(b.fm)
    {
        // Leaves out unnamed widgets, Qt's own inner ones and the client area that holds the rest.
        // Events pick from this list by index, so adding, removing or reordering widgets in the
        // window changes what a given seed plays.
        for (QWidget *c : b.fm.findChildren<QWidget *>())
            if (!c->objectName().isEmpty() && !c->objectName().startsWith(u"qt_"_s) && c->objectName() != u"client"_s)
                controles.push_back(c);
        // These have draws of their own besides their share among all the controls, or the widgets
        // that move the exercise on would seldom be hit.
        const char *importants[] = {"valid", "hilfe", "oui", "non", "demarrer", "niv1", "niv2", "niv3",
                                    "Button1", "Edit2", "Edit3", "Edit4", "Edit5", "reponse", "dd", "dv",
                                    "qt", "rs", "rs2", "dv2"};
        for (const char *nom : importants)
            principaux.push_back(b.w(QLatin1StringView(nom)));
        // Counts the starts, so that verifier can tell a new exercise, where the counters go back
        // to 0, from counters that drop in the middle of one.
        QObject::connect(b.w<QPushButton>(u"demarrer"_s), &QPushButton::clicked, b.w(u"demarrer"_s),
                         [this] { ++departs; });
        // Set only once the lists above are filled: pendantLaPause draws from principaux, and
        // tirer needs at least one element to choose from.
        attente.pendant = [this] { pendantLaPause(); };
        // A click on "Bilan" opens the teacher's window, modal: it is closed as a teacher would.
        QObject::connect(&gardien, &QTimer::timeout, &b.fm, [] {
            // The timer fires from whichever event loop is running, so it can close the dialog
            // even while the click that opened it has not returned.
            if (auto *bilan = qobject_cast<FenetreBilan *>(QApplication::activeModalWidget()))
                bilan->reject();
        });
        gardien.start(1);
    }

    int tirer(int n) { return std::uniform_int_distribution<int>(0, n - 1)(generateur); }

    // One random event, described in `dernier`. The mix: a right move now and then so
    // the exercise gets somewhere, clicks on the controls that matter, on any control
    // and anywhere, keys, typed text, and new divisions.
    void evenement()
    {
        // Each bound closes a slice of the hundred: 30 right moves, 15 clicks on main controls, 10
        // on any control, 10 anywhere, 15 keys, 15 texts, 5 new divisions. A draw of 47 passes 30
        // and 45 and clicks on any control.
        const int tirage = tirer(100);
        if (tirage < 30) {
            dernier = u"right move"_s;
            // With no move to play, as when no exercise is under way, the turn goes to a new
            // division, which also replaces the description.
            if (!joueur.jouerUnCoup())
                nouvelleDivision();
        } else if (tirage < 45) {
            QWidget *c = principaux[std::size_t(tirer(int(principaux.size())))];
            cliquerDans(c);
        } else if (tirage < 55) {
            cliquerDans(controles[std::size_t(tirer(int(controles.size())))]);
        } else if (tirage < 65) {
            const QPoint p(tirer(b.fm.width()), tirer(b.fm.height()));
            cliquerAuPoint(p, u"anywhere"_s);
        } else if (tirage < 80) {
            touche();
        } else if (tirage < 95) {
            saisie();
        } else {
            nouvelleDivision();
        }
    }

    // What must hold after every event; empty when all is well.
    QString verifier()
    {
        const Exercice &ex = b.etat();
        // After a start both counters must be 0; otherwise they may only stay or grow. With 3
        // errors remembered, reading 0 is right after a start, while 2 without one is a failure.
        if (departs != departsVus) {
            departsVus = departs;
            if (ex.erreurs != 0 || ex.aides != 0)
                return u"a new exercise does not start from 0 errors and 0 helps"_s;
        } else if (ex.erreurs < erreursVues || ex.aides < aidesVues) {
            return u"errors or helps went down within an exercise"_s;
        }
        erreursVues = ex.erreurs;
        aidesVues = ex.aides;

        const Etape e = ex.etape;
        const bool fini = e == Etape::finie;
        // A finished exercise is filed under 7 whatever the value of Etape::finie, as jouer looks
        // for the keys 1 to 7.
        ++parEtape[fini ? 7 : int(e)];
        const bool saisie = e == Etape::quotient || e == Etape::produit || e == Etape::reste;
        const bool enCours = e != Etape::aucune && !fini;
        // Gives an empty string when the control is as expected. Otherwise the message tells what
        // was found: expected shown, it reads "is hidden".
        auto doit = [&](const char *nom, bool attendu) -> QString {
            return b.montre(QLatin1StringView(nom)) == attendu
                       ? QString()
                       : u"%1 is %2 in step %3%4"_s.arg(QLatin1StringView(nom), attendu ? u"hidden"_s : u"shown"_s)
                             .arg(int(e))
                             .arg(fini ? u" (finished)"_s : QString());
        };
        QString panne;
        // All the controls are compared, and the first fault in the list is the one reported. The
        // test on "hilfe" relies on the order of Etape's values: the steps with help must come
        // from quotient onwards.
        for (const QString &p : {doit("reponse", saisie), doit("valid", saisie || (e == Etape::egalite && !fini)),
                                 doit("hilfe", e >= Etape::quotient && !fini), doit("RadioGroup1", !enCours),
                                 doit("niv1", !enCours), doit("demarrer", fini || (e == Etape::aucune && ex.niveau != 0))})
            if (panne.isEmpty())
                panne = p;
        if (!panne.isEmpty())
            return panne;
        if ((b.montre(u"oui"_s) || b.montre(u"non"_s)) != (e == Etape::partiel))
            return u"oui / non and the step disagree"_s;
        if (e == Etape::egalite && !fini && !b.montre(u"dd"_s))
            return u"the equality is asked with its panel hidden"_s;
        // Neither test binds a finished exercise, where the panel may be shown or hidden.
        if (e != Etape::egalite && !fini && b.montre(u"dd"_s))
            return u"the equality panel is shown outside the equality"_s;
        for (const char *nom : {"dv", "qt", "rs", "rs2", "dv2", "egal", "fois", "plus", "inf"})
            if (b.montre(QLatin1StringView(nom)) != b.montre(u"dd"_s))
                return u"the equality panel is only partly shown"_s;
        // Each arc shown adds 1: exactly one is wanted from the first step through to the finished
        // board, and none before any exercise.
        int arcs = 0;
        for (const char *nom : {"arc1", "arc2", "arc3"})
            arcs += b.montre(QLatin1StringView(nom));
        if (arcs != (e == Etape::aucune ? 0 : 1))
            return u"%1 arcs shown in step %2"_s.arg(arcs).arg(int(e));
        if (!bulleDeLEtape(e))
            return u"in step %1%2 the owl says: %3"_s.arg(int(e)).arg(fini ? u" (finished)"_s : QString(), b.bulle());
        if (const QWidget *f = QApplication::focusWidget(); f && f->isHidden())
            return u"the focus is on the hidden "_s + f->objectName();
        // The two labels are compared end to end, so one test covers both: empty until the end,
        // then the counts. With 2 errors and 1 help, Label19 must read "Tu t'es trompé 2 fois" and
        // Label20 "Tu as demandé de l'aide 1 fois".
        const QString scores = fini ? u"Tu t'es trompé %1 fois"_s.arg(ex.erreurs)
                                          + u"Tu as demandé de l'aide %1 fois"_s.arg(ex.aides)
                                    : QString();
        if (b.texte(u"Label19"_s) + b.texte(u"Label20"_s) != scores)
            return u"the score lines do not match the exercise"_s;
        if (e != Etape::aucune) {
            // Whatever the board holds is part of the long division done right.
            const Division &d = division(ex);
            const Grille plateau = b.lirePlateau();
            // Empty boxes are passed over, as the child has not come to them yet. A filled one
            // must hold the digit of the full solution, so a wrong answer may never stay on the
            // board.
            for (const auto &[nom, texte] : plateau.textes)
                if (!texte.isEmpty() && d.grille.textes.at(nom) != texte)
                    return u"%1 reads %2 on the board of %3 / %4"_s.arg(nom, texte).arg(ex.dividende).arg(ex.diviseur);
            // The quotient's boxes appear when the first partial dividend has been found, all at
            // once. For 98765 / 43, whose quotient is 2296, that is none in step partiel and four
            // in the later ones.
            int quotients = 0;
            for (int rang = 1; rang <= Case::nbQuotient; ++rang)
                quotients += b.montre(nomQuotient(rang));
            if (quotients != (e == Etape::partiel ? 0 : d.chiffresQuotient()))
                return u"%1 quotient boxes shown in step %2"_s.arg(quotients).arg(int(e));
        }
        return {};
    }

    // At the end of the stream a child who answers right can still finish.
    QString finir()
    {
        const Exercice &ex = b.etat();
        // A filled Label19 marks a finished exercise, which verifier has checked after each event.
        // One still under way is kept, and the player has to finish it from wherever the storm
        // left it.
        if (ex.etape == Etape::aucune || !b.texte(u"Label19"_s).isEmpty())
            nouvelleDivision();
        if (b.etat().etape == Etape::aucune)
            return u"no exercise could be started"_s;
        if (!joueur.finir())
            return u"the player got stuck: "_s + joueur.ennui;
        const QString bulle = b.bulle();
        const bool aide = b.etat().aideutilisee;
        const QString attendu = aide ? u"C'est bien. Essaye une nouvelle division sans utiliser la touche d'aide."_s
                                     : u"Bravo, tu peux essayer une nouvelle division."_s;
        if (bulle != attendu)
            return u"the exercise ended with: "_s + bulle;
        return {};
    }

    // The order of these members matters, as they are built in it: hasard refers to generateur,
    // the window in b is given hasard and attente, and joueur works on that window.
    std::mt19937 generateur;
    HasardGraine hasard;
    AttenteBreve attente;
    Banc b;
    Joueur joueur;
    QString dernier;
    int fermetures = 0, evenementsPendantPauses = 0;
    std::map<int, int> parEtape; // events that left the exercise in each step, 7 for finished
    // A pause runs in the middle of evenement, which returns nothing, so the first fault seen
    // there waits here until jouer reads it.
    QString pannePendantPause;

private:
    // The owl asks the question of the step, or says what went wrong in it.
    bool bulleDeLEtape(Etape e) const
    {
        const QString bulle = b.bulle();
        // Searches the whole bubble and not just its start, because some of the phrases follow a
        // number, such as " est-il assez grand pour contenir le diviseur ?".
        auto dit = [&bulle](std::initializer_list<const char16_t *> debuts) {
            for (const char16_t *d : debuts)
                if (bulle.contains(QStringView(d)))
                    return true;
            return false;
        };
        const auto invitation = u"Clique sur Nouvelle division";
        switch (e) {
        case Etape::aucune: return dit({u"Bonjour !", invitation});
        case Etape::partiel: return dit({u" est-il assez grand pour contenir le diviseur ?", u"Erreur ! "});
        case Etape::quotient: return dit({u"combien de fois peut-on mettre"});
        case Etape::produit: return dit({u"Combien font "});
        case Etape::reste: return dit({u"Que reste-t-il si l'on enlève "});
        case Etape::abaissement: return dit({u"Clique sur le chiffre à abaisser."});
        case Etape::egalite:
            return dit({u"Complète l'égalité", u"n'est pas correct"});
        case Etape::finie: return dit({u"Bravo, ", u"C'est bien. ", u"Voici la réponse. ", invitation});
        }
        return false;
    }

    // The solution is worked out once for each dividend and divisor, since verifier asks for it
    // after every event. The reference stays valid when others are added, as a std::map does not
    // move its elements.
    const Division &division(const Exercice &ex)
    {
        const auto cle = std::make_pair(ex.dividende, ex.diviseur);
        auto it = divisions.find(cle);
        if (it == divisions.end())
            it = divisions.emplace(cle, Division(ex.niveau, ex.dividende, ex.diviseur)).first;
        return it->second;
    }

    // A click or a key may close the window. It is shown again and made active before the stream
    // goes on, because keys and typed text need a window with the focus.
    void rouvrirSiFermee()
    {
        if (!b.fm.isHidden())
            return;
        ++fermetures;
        b.fm.show();
        b.fm.activateWindow();
        if (!QTest::qWaitForWindowActive(&b.fm))
            qWarning("the window did not come back active");
    }

    void nouvelleDivision()
    {
        dernier = u"new division"_s;
        if (!b.w(u"RadioGroup1"_s)->isHidden() && tirer(3) == 0) {
            const int niveau = 1 + tirer(3);
            dernier += u" at level %1"_s.arg(niveau);
            b.choisirNiveau(niveau);
        }
        // With no level chosen yet the start button is hidden, and a level must be picked before
        // it can be clicked. If the draw above has just chosen one, this is passed over.
        if (b.w(u"demarrer"_s)->isHidden() && !b.w(u"RadioGroup1"_s)->isHidden() && b.etat().niveau == 0)
            b.choisirNiveau(1 + tirer(3));
        b.cliquer(u"demarrer"_s);
    }

    void cliquerDans(QWidget *c)
    {
        // A control without width or height counts as one pixel, because tirer(0) would ask for a
        // number between 0 and -1.
        const QPoint p(tirer(std::max(1, c->width())), tirer(std::max(1, c->height())));
        // The click is sent to the window at this point and not to the control itself: if c is
        // hidden or covered, whatever lies there receives it.
        cliquerAuPoint(c->mapTo(&b.fm, p), u"on "_s + c->objectName());
    }

    // A left click mostly; now and then a double click, a right click (with its
    // menu used or dismissed) or a middle click.
    void cliquerAuPoint(QPoint p, const QString &ou)
    {
        // Out of twenty draws, 0 is a middle click, 1 and 2 are right clicks, 3 is a double left
        // click and the other sixteen are single left clicks.
        const int sorte = tirer(20);
        const Qt::MouseButton bouton = sorte == 0 ? Qt::MiddleButton : sorte <= 2 ? Qt::RightButton : Qt::LeftButton;
        const QString sorteDeClic = sorte == 3                    ? u"double"_s
                                    : bouton == Qt::LeftButton    ? u"left"_s
                                    : bouton == Qt::RightButton   ? u"right"_s
                                                                  : u"middle"_s;
        dernier = u"%1 click %2 at %3,%4"_s.arg(sorteDeClic, ou).arg(p.x()).arg(p.y());
        if (bouton == Qt::RightButton) {
            // Drawn before the click and not in the timer, so the generator's sequence does not
            // depend on whether a menu opens.
            const int choix = tirer(1000);
            // Set up before the click, since an open menu may keep the click from returning. An
            // enabled plain entry is clicked; a separator, a submenu or a disabled entry closes
            // the menu instead.
            QTimer::singleShot(0, &b.fm, [choix] {
                auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
                if (!menu)
                    return;
                const QList<QAction *> actions = menu->actions();
                QAction *a = actions.isEmpty() ? nullptr : actions.at(choix % actions.size());
                if (a && a->isEnabled() && !a->isSeparator() && !a->menu())
                    QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {}, menu->actionGeometry(a).center());
                else
                    menu->close();
            });
        }
        if (sorte == 3)
            QTest::mouseDClick(b.fm.windowHandle(), bouton, {}, p);
        else
            QTest::mouseClick(b.fm.windowHandle(), bouton, {}, p);
        rouvrirSiFermee();
    }

    void touche()
    {
        static const std::pair<Qt::Key, Qt::KeyboardModifiers> touches[] = {
            {Qt::Key_Tab, {}}, {Qt::Key_Backtab, Qt::ShiftModifier}, {Qt::Key_Return, {}}, {Qt::Key_Enter, Qt::KeypadModifier},
            {Qt::Key_Space, {}}, {Qt::Key_Escape, {}}, {Qt::Key_Backspace, {}}, {Qt::Key_Delete, {}},
            {Qt::Key_Left, {}}, {Qt::Key_Right, {}}, {Qt::Key_Up, {}}, {Qt::Key_Down, {}},
            {Qt::Key_Home, {}}, {Qt::Key_End, {}}, {Qt::Key_PageDown, {}}, {Qt::Key_F4, Qt::AltModifier},
            {Qt::Key_A, Qt::ControlModifier}, {Qt::Key_V, Qt::ControlModifier}, {Qt::Key_Z, Qt::ControlModifier},
            {Qt::Key_X, Qt::ControlModifier}, {Qt::Key_Y, Qt::ControlModifier}, {Qt::Key_Insert, Qt::ShiftModifier}};
        if (tirer(3) == 0) {
            const char c = "0123456789 -+.,x"[tirer(16)];
            dernier = u"key '%1'"_s.arg(QLatin1Char(c));
            QTest::keyClick(b.fm.windowHandle(), c);
        } else {
            const auto &[t, m] = touches[tirer(int(std::size(touches)))];
            dernier = u"key "_s + QKeySequence(QKeyCombination(m, t)).toString();
            // The clipboard is filled before the paste key goes out, so each paste brings a fresh
            // text.
            if (t == Qt::Key_V || t == Qt::Key_Insert)
                QGuiApplication::clipboard()->setText(texteAuHasard(generateur));
            QTest::keyClick(b.fm.windowHandle(), t, m);
        }
        rouvrirSiFermee();
    }

    // Text as an input method commits it, into whatever holds the focus; now and then
    // a click into one of the boxes first.
    void saisie()
    {
        QString avant;
        if (tirer(3) == 0) {
            static const char *boites[] = {"reponse", "dd", "dv", "qt", "rs", "rs2", "dv2"};
            cliquerDans(b.w(QLatin1StringView(boites[tirer(int(std::size(boites)))])));
            avant = dernier + u", then "_s;
        }
        const QString texte = texteAuHasard(generateur);
        const QWidget *focus = QApplication::focusWidget();
        dernier = avant + u"typed %1 characters into %2"_s.arg(texte.size()).arg(focus ? focus->objectName() : u"nothing"_s);
        // The event is sent and not posted, so the text has been dealt with when verifier runs.
        // With no focus object the turn does nothing.
        if (QObject *cible = QGuiApplication::focusObject()) {
            QInputMethodEvent saisie;
            saisie.setCommitString(texte);
            QCoreApplication::sendEvent(cible, &saisie);
        }
    }

    // Events fired while the quotient's boxes are pointed out must change nothing.
    void pendantLaPause()
    {
        // A copy, because etat() gives a reference to the live exercise, which would always
        // compare equal to itself.
        const Exercice avant = b.etat();
        const QString bulle = b.bulle(), reponse = b.texte(u"reponse"_s);
        const QString avantDernier = dernier;
        for (int i = 1 + tirer(3); i > 0; --i) {
            ++evenementsPendantPauses;
            switch (tirer(4)) {
            case 0: cliquerDans(principaux[std::size_t(tirer(int(principaux.size())))]); break;
            case 1: cliquerAuPoint(QPoint(tirer(b.fm.width()), tirer(b.fm.height())), u"anywhere"_s); break;
            case 2: touche(); break;
            default: saisie(); break;
            }
            const Exercice &apres = b.etat();
            if (pannePendantPause.isEmpty()
                && (apres.erreurs != avant.erreurs || apres.aides != avant.aides || apres.etape != avant.etape
                    || b.bulle() != bulle || b.texte(u"reponse"_s) != reponse || b.fm.isHidden()))
                pannePendantPause = u"during a pause, %1 was handled"_s.arg(dernier);
        }
        // The event that led to the pause is still running, and its own description is the one the
        // history must show.
        dernier = avantDernier;
    }

    QTimer gardien;
    std::vector<QWidget *> controles, principaux;
    std::map<std::pair<quint32, quint32>, Division> divisions;
    int departs = 0, departsVus = 0;
    quint32 erreursVues = 0, aidesVues = 0;
};

} // namespace

// Each stream plays on one window; every event is followed by the checks.
void TestTempete::jouer()
{
    QFETCH(quint32, graine);
    QFETCH(int, evenements);
    Tempete t(graine);
    QElapsedTimer montre;
    montre.start();
    std::deque<QString> derniers;
    for (int i = 1; i <= evenements; ++i) {
        t.evenement();
        // Only the last twelve events are kept, enough to show what led to a failure without
        // printing thousands.
        derniers.push_back(t.dernier);
        if (derniers.size() > 12)
            derniers.pop_front();
        QString panne = t.verifier();
        if (panne.isEmpty())
            panne = t.pannePendantPause;
        if (!panne.isEmpty()) {
            QString histoire;
            for (const QString &d : derniers)
                histoire += u"\n    "_s + d;
            QFAIL(qPrintable(u"seed %1, event %2: %3\n  last events:%4"_s.arg(graine).arg(i).arg(panne, histoire)));
        }
    }
    const QString fin = t.finir();
    QVERIFY2(fin.isEmpty(), qPrintable(u"seed %1, at the end: %2"_s.arg(graine).arg(fin)));
    // The checks had something to check: events during pauses, and the exercise in every step (7: finished).
    QVERIFY2(t.attente.remplies > 0, qPrintable(u"seed %1: no event came during a pause"_s.arg(graine)));
    // Guards against a storm that passes because it hardly got anywhere: a step never reached
    // would mean its checks never ran.
    for (int etape = 1; etape <= 7; ++etape)
        QVERIFY2(t.parEtape.count(etape), qPrintable(u"seed %1: no event left it in step %2"_s.arg(graine).arg(etape)));
    QString etapes;
    for (const auto &[etape, nombre] : t.parEtape)
        etapes += u" %1:%2"_s.arg(etape).arg(nombre);
    qInfo("seed %u: %d events and %d more in %d pauses, %d closings, in %.1f s; left in step%s", graine,
          evenements, t.evenementsPendantPauses, t.attente.remplies, t.fermetures,
          double(montre.elapsed()) / 1000, qPrintable(etapes));
}

// The cell table's bound check is live in every build.
void TestTempete::horsPlateauArrete()
{
    // The bound check ends the whole process, so it is set off in a child and this test reads how
    // that child ended.
    QProcess enfant;
    // The child starts from this process's environment, so settings such as the Qt platform carry
    // over; the added variable is what stops horsPlateau from skipping.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"TEMPETE_HORS_PLATEAU"_s, u"1"_s);
    enfant.setProcessEnvironment(env);
    enfant.start(QCoreApplication::applicationFilePath(), {u"horsPlateau"_s});
    QVERIFY(enfant.waitForFinished(30'000));
    const QString sortie = QString::fromLocal8Bit(enfant.readAllStandardError() + enfant.readAllStandardOutput());
    QVERIFY2(enfant.exitStatus() == QProcess::CrashExit || enfant.exitCode() != 0, qPrintable(sortie));
    // A bad exit alone proves little, as the child could fail for another reason; the check's own
    // message must be in its output.
    QVERIFY2(sortie.contains(u"cell index out of the board"_s), qPrintable(sortie));
}

void TestTempete::horsPlateau()
{
    if (!qEnvironmentVariableIsSet("TEMPETE_HORS_PLATEAU"))
        QSKIP("run by horsPlateauArrete in a process of its own");
    Banc b;
    // One past the last cell: the process must stop here, naming the check.
    QVERIFY(b.fm.plateau().cellule(Case::entree(Case::nombre + 1)) == nullptr);
}

KORALUME_TEST_MAIN(TestTempete)
#include "tst_tempete.moc"
