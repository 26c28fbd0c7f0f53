// SPDX-License-Identifier: GPL-3.0-or-later
// A paste when the clipboard's owner never answers: how long an answer box of the program blocks, against Qt's own
// box, for each way to paste (Ctrl+V, Shift+Insert, the middle button, the context menu that offers "Einfügen").
//
// Needs a real X server (the offscreen platform has no other clients), e.g.
//   tests/programm/xsitzung.py -- build/bench/bench/murvantel_einfuegen
// A second X connection of this program takes the CLIPBOARD and PRIMARY selections and never answers a request; Qt
// gives up on each request after its own timeout. For each paste the program prints the seconds the box blocked and
// which requests reached the owner (each one a timeout): the answer box must ask no more often than Qt's box.
#include "anwendung.h"
#include "hauptfenster.h"
#include "start.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QStringList>
#include <QTest>

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// An X client that owns a selection and never answers: it reads no events until asked how many requests came.
class StummerBesitzer
{
public:
    StummerBesitzer()
        : m_verbindung(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(m_verbindung)) {
            std::fputs("no X server: run this under Xvfb (see the comment at its top)\n", stderr);
            std::exit(2);
        }
        const xcb_screen_t *schirm = xcb_setup_roots_iterator(xcb_get_setup(m_verbindung)).data;
        m_fenster = xcb_generate_id(m_verbindung);
        xcb_create_window(m_verbindung, XCB_COPY_FROM_PARENT, m_fenster, schirm->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        m_clipboard = atom("CLIPBOARD");
    }
    ~StummerBesitzer() { xcb_disconnect(m_verbindung); }

    // Takes the selection anew, so that Qt forgets what it knew of the last owner.
    void nimm(bool primaer)
    {
        const xcb_atom_t auswahl = primaer ? xcb_atom_t{XCB_ATOM_PRIMARY} : m_clipboard;
        xcb_set_selection_owner(m_verbindung, m_fenster, auswahl, XCB_CURRENT_TIME);
        auto *antwort = xcb_get_selection_owner_reply(
            m_verbindung, xcb_get_selection_owner(m_verbindung, auswahl), nullptr);
        std::free(antwort);
        zaehle();
    }

    // The targets asked for since the last count (each request left unanswered).
    QStringList zaehle()
    {
        QStringList ziele;
        while (xcb_generic_event_t *e = xcb_poll_for_event(m_verbindung)) {
            if ((e->response_type & 0x7f) == XCB_SELECTION_REQUEST)
                ziele << atomname(reinterpret_cast<xcb_selection_request_event_t *>(e)->target);
            std::free(e);
        }
        return ziele;
    }

private:
    QString atomname(xcb_atom_t a)
    {
        auto *antwort = xcb_get_atom_name_reply(m_verbindung, xcb_get_atom_name(m_verbindung, a), nullptr);
        const QString name = antwort ? QString::fromLatin1(xcb_get_atom_name_name(antwort),
                                                           xcb_get_atom_name_name_length(antwort))
                                     : QString::number(a);
        std::free(antwort);
        return name;
    }

    xcb_atom_t atom(const char *name)
    {
        auto *antwort = xcb_intern_atom_reply(
            m_verbindung, xcb_intern_atom(m_verbindung, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
            nullptr);
        const xcb_atom_t a = antwort ? antwort->atom : xcb_atom_t{XCB_ATOM_NONE};
        std::free(antwort);
        return a;
    }

    xcb_connection_t *m_verbindung;
    xcb_window_t m_fenster = 0;
    xcb_atom_t m_clipboard = XCB_ATOM_NONE;
};

enum class Weg { StrgV, UmschaltEinfg, MittlereTaste, Kontextmenue };

const char *name(Weg weg)
{
    switch (weg) {
    case Weg::StrgV:
        return "Ctrl+V";
    case Weg::UmschaltEinfg:
        return "Shift+Insert";
    case Weg::MittlereTaste:
        return "middle button";
    case Weg::Kontextmenue:
        return "context menu";
    }
    return "";
}

void einfuegen(QLineEdit *box, Weg weg)
{
    switch (weg) {
    case Weg::StrgV:
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        break;
    case Weg::UmschaltEinfg:
        QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case Weg::MittlereTaste:
        QTest::mouseClick(box, Qt::MiddleButton, {}, box->rect().center());
        break;
    case Weg::Kontextmenue: {
        // The menu the right button opens: Qt asks the clipboard whether "Einfügen" can be offered, and the entry
        // pastes.
        std::unique_ptr<QMenu> menue(box->createStandardContextMenu());
        for (QAction *a : menue->actions())
            if (a->objectName() == QLatin1String("edit-paste") && a->isEnabled())
                a->trigger();
        break;
    }
    }
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fputs("no X server: run this under Xvfb (see the comment at its top)\n", stderr);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    start::richteEin(app);
    Uhrzufall zufall;
    tk::Dialogfuehrung dialoge;
    Anwendung anwendung(zufall, dialoge);
    anwendung.hauptfenster().show();
    anwendung.hauptfenster().eintrag(QStringLiteral("Normalparabel"))->trigger();
    QWidget *parabel = anwendung.uebung(QStringLiteral("Normalparabel"))->fenster();
    auto *antwortbox = parabel->findChild<QLineEdit *>(QStringLiteral("Edit1"));
    QLineEdit qtBox;
    qtBox.setWindowTitle(QStringLiteral("Qt"));
    qtBox.show();
    if (!antwortbox || !QTest::qWaitForWindowExposed(parabel) || !QTest::qWaitForWindowExposed(&qtBox)) {
        std::fputs("the windows did not open\n", stderr);
        return 1;
    }

    StummerBesitzer besitzer;
    std::printf("%-14s %-34s %8s  %s\n", "way", "box", "seconds", "requests (targets asked for)");
    for (const Weg weg : {Weg::StrgV, Weg::UmschaltEinfg, Weg::MittlereTaste, Weg::Kontextmenue}) {
        for (QLineEdit *box : {antwortbox, &qtBox}) {
            besitzer.nimm(weg == Weg::MittlereTaste);
            // Qt learns of the new owner through the X server before the paste.
            QTest::qWait(200);
            besitzer.zaehle();
            box->activateWindow();
            box->setFocus();
            QElapsedTimer uhr;
            uhr.start();
            einfuegen(box, weg);
            const double sekunden = uhr.nsecsElapsed() / 1e9;
            QTest::qWait(50);
            const QStringList ziele = besitzer.zaehle();
            std::printf("%-14s %-34s %8.2f  %lld (%s)\n", name(weg),
                        box == &qtBox ? "Qt's QLineEdit" : "answer box (Normalparabel, Edit1)", sekunden,
                        static_cast<long long>(ziele.size()), qPrintable(ziele.join(QStringLiteral(", "))));
            std::fflush(stdout);
        }
    }
    return 0;
}
