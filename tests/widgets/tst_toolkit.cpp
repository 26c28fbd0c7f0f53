// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the toolkit layer: canvas drawing, flood fill, the edit exit event, message boxes and labels.
#include "testsupport.h"
#include "toolkit.h"

#include <QApplication>
#include <QBackingStore>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

using testsupport::pixelAt;

class TestToolkit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void linesIncludeBothEnds_data();
    void linesIncludeBothEnds();
    void linesFarOutsideAreClipped();
    void rectangleFillsAndOutlines();
    void textCellTakesTheBrush();
    void floodFillStopsAtOtherColours();
    void floodFillDoesNotLeakThroughDiagonalLine();
    void floodFillFromColouredPixelDoesNothing();
    void floodFillConfinedToBounds();
    void floodFillWholeImage();
    void pictureOnlyAfterDrawing();
    void bitmapIsWhiteAtItsSizeWhenFirstUsed();
    void exitEventComesBeforeButtonClick();
    void exitEventOnTabButNotOnDeactivation();
    void dialogfuehrungAnswersInPlaceOfTheBoxes();
    void realMessageBoxes_data();
    void realMessageBoxes();
    void announcingLabelTellsEveryNewText();
    void autoSizeLabelFollowsText();
    void firstCaptionFitsWhenShown();
    void editOfHiddenWindowLaysOutInItsFont();
    void standardButtonsSpeakGerman();
    void closedWindowGivesBackItsScreenPicture();
    void standardButtonsDrawTheirIcons();
    void boxesDrawForeignCharactersWithTheirOwnFont_data();
    void boxesDrawForeignCharactersWithTheirOwnFont();

private:
    // Qt set up as the program's start sets it up (German texts of Qt's own dialogs, fonts).
    testsupport::Programm m_programm;
    std::unique_ptr<QWidget> m_host;
    tk::ImageControl *m_image = nullptr;
};

void TestToolkit::initTestCase()
{
    m_host = std::make_unique<QWidget>();
    m_image = new tk::ImageControl(m_host.get(), "Image1", {0, 0, 100, 80});
}

void TestToolkit::init()
{
    tk::Canvas &c = m_image->canvas();
    c.Brush = tk::clWhite;
    c.Pen = tk::clWhite;
    c.Rectangle(0, 0, 100, 80);
    c.Pen = tk::clBlack;
}

void TestToolkit::linesIncludeBothEnds_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::newRow("horizontal") << QPoint(10, 10) << QPoint(30, 10);
    QTest::newRow("vertical up") << QPoint(40, 70) << QPoint(40, 5);
    QTest::newRow("steep diagonal") << QPoint(5, 5) << QPoint(12, 60);
    QTest::newRow("flat diagonal backwards") << QPoint(90, 20) << QPoint(3, 31);
    QTest::newRow("single point") << QPoint(50, 50) << QPoint(50, 50);
}

void TestToolkit::linesIncludeBothEnds()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    tk::Canvas &c = m_image->canvas();
    c.Pen = tk::clRed;
    c.MoveTo(from.x(), from.y());
    c.LineTo(to.x(), to.y());
    QCOMPARE(pixelAt(m_image, from.x(), from.y()), tk::clRed);
    QCOMPARE(pixelAt(m_image, to.x(), to.y()), tk::clRed);
    QCOMPARE(c.penPos(), to);
    // Every column (or row, for steep lines) between the ends holds exactly one pixel of the line.
    const bool steep = std::abs(to.y() - from.y()) > std::abs(to.x() - from.x());
    const int a = steep ? std::min(from.y(), to.y()) : std::min(from.x(), to.x());
    const int b = steep ? std::max(from.y(), to.y()) : std::max(from.x(), to.x());
    for (int k = a; k <= b; ++k) {
        int count = 0;
        for (int j = 0; j < (steep ? 100 : 80); ++j)
            count += (steep ? pixelAt(m_image, j, k) : pixelAt(m_image, k, j)) == tk::clRed;
        QCOMPARE(count, 1);
    }
}

void TestToolkit::linesFarOutsideAreClipped()
{
    tk::Canvas &c = m_image->canvas();
    c.Pen = tk::clBlue;
    c.Line(-5000, 40, 5000, 40);
    c.Line(20, -100000, 20, 100000);
    QCOMPARE(pixelAt(m_image, 0, 40), tk::clBlue);
    QCOMPARE(pixelAt(m_image, 99, 40), tk::clBlue);
    QCOMPARE(pixelAt(m_image, 20, 0), tk::clBlue);
    QCOMPARE(pixelAt(m_image, 20, 79), tk::clBlue);
}

void TestToolkit::rectangleFillsAndOutlines()
{
    tk::Canvas &c = m_image->canvas();
    c.Brush = tk::clAqua;
    c.Pen = tk::clBlack;
    c.Rectangle(10, 20, 30, 40);
    QCOMPARE(pixelAt(m_image, 10, 20), tk::clBlack);
    QCOMPARE(pixelAt(m_image, 29, 39), tk::clBlack);  // the outline's last column and row are x2 − 1, y2 − 1
    QCOMPARE(pixelAt(m_image, 30, 39), tk::clWhite);
    QCOMPARE(pixelAt(m_image, 29, 40), tk::clWhite);
    QCOMPARE(pixelAt(m_image, 20, 30), tk::clAqua);
    // A rectangle larger than the image clears it all.
    c.Brush = tk::clWhite;
    c.Pen = tk::clWhite;
    c.Rectangle(0, 0, 600, 400);
    QCOMPARE(pixelAt(m_image, 99, 79), tk::clWhite);
    QCOMPARE(pixelAt(m_image, 10, 20), tk::clWhite);
}

void TestToolkit::textCellTakesTheBrush()
{
    tk::Canvas &c = m_image->canvas();
    c.Brush = tk::clAqua;
    c.TextOut(40, 30, QStringLiteral("x"));
    QCOMPARE(pixelAt(m_image, 40, 30), tk::clAqua);  // the top-left corner of the cell
    bool hasInk = false;
    for (int y = 30; y < 45; ++y)
        for (int x = 40; x < 50; ++x)
            hasInk |= pixelAt(m_image, x, y).lightness() < 128;
    QVERIFY(hasInk);
    QCOMPARE(pixelAt(m_image, 39, 30), tk::clWhite);
}

void TestToolkit::floodFillStopsAtOtherColours()
{
    tk::Canvas &c = m_image->canvas();
    c.Pen = tk::clBlue;
    c.Rectangle(20, 20, 60, 60); // a blue frame with white inside
    c.Brush = tk::clAqua;
    c.FloodFill(40, 40, tk::clWhite);
    QCOMPARE(pixelAt(m_image, 21, 21), tk::clAqua);
    QCOMPARE(pixelAt(m_image, 58, 58), tk::clAqua);
    QCOMPARE(pixelAt(m_image, 20, 40), tk::clBlue);
    QCOMPARE(pixelAt(m_image, 10, 10), tk::clWhite);
    QCOMPARE(pixelAt(m_image, 70, 40), tk::clWhite);
}

void TestToolkit::floodFillDoesNotLeakThroughDiagonalLine()
{
    tk::Canvas &c = m_image->canvas();
    c.Pen = tk::clPurple;
    c.Line(0, 0, 99, 79); // splits the image into two triangles
    c.Brush = tk::clAqua;
    c.FloodFill(80, 10, tk::clWhite);
    QCOMPARE(pixelAt(m_image, 80, 10), tk::clAqua);
    QCOMPARE(pixelAt(m_image, 10, 70), tk::clWhite);
    QCOMPARE(pixelAt(m_image, 50, 40), tk::clPurple);
}

void TestToolkit::floodFillFromColouredPixelDoesNothing()
{
    tk::Canvas &c = m_image->canvas();
    c.Pen = tk::clGreen;
    c.Line(0, 50, 99, 50);
    c.Brush = tk::clAqua;
    c.FloodFill(30, 50, tk::clWhite);
    QCOMPARE(pixelAt(m_image, 30, 10), tk::clWhite);
    QCOMPARE(pixelAt(m_image, 30, 50), tk::clGreen);
    c.Brush = tk::clWhite; // filling white with white must end at once
    c.FloodFill(30, 10, tk::clWhite);
    QCOMPARE(pixelAt(m_image, 30, 10), tk::clWhite);
}

void TestToolkit::floodFillConfinedToBounds()
{
    tk::Canvas &c = m_image->canvas();
    c.Brush = tk::clAqua;
    c.FloodFill(50, 40, tk::clWhite, QRect(QPoint(20, 20), QPoint(60, 60)));
    QCOMPARE(pixelAt(m_image, 20, 20), tk::clAqua);
    QCOMPARE(pixelAt(m_image, 60, 60), tk::clAqua);
    QCOMPARE(pixelAt(m_image, 61, 40), tk::clWhite);
    QCOMPARE(pixelAt(m_image, 40, 19), tk::clWhite);
    c.FloodFill(5, 5, tk::clWhite, QRect(QPoint(20, 20), QPoint(60, 60))); // start outside the bounds
    QCOMPARE(pixelAt(m_image, 5, 5), tk::clWhite);
}

void TestToolkit::floodFillWholeImage()
{
    tk::Canvas &c = m_image->canvas();
    c.Brush = tk::clAqua;
    c.FloodFill(0, 0, tk::clWhite);
    for (int y = 0; y < 80; y += 7)
        for (int x = 0; x < 100; x += 9)
            QCOMPARE(pixelAt(m_image, x, y), tk::clAqua);
}

void TestToolkit::pictureOnlyAfterDrawing()
{
    QWidget host;
    tk::ImageControl image(&host, "Image1", {0, 0, 10, 10});
    QVERIFY(!image.hasPicture());
    image.canvas().Line(0, 0, 3, 3);
    QVERIFY(image.hasPicture());
}

void TestToolkit::bitmapIsWhiteAtItsSizeWhenFirstUsed()
{
    QWidget host;
    tk::ImageControl image(&host, "Image1", {5, 5, 30, 20});
    QCOMPARE(image.image().size(), QSize(30, 20));
    QCOMPARE(pixelAt(&image, 29, 19), tk::clWhite);
    image.resizeBitmap(QSize(40, 10));
    QVERIFY(!image.hasPicture());
    image.canvas().Pen = tk::clRed;
    image.canvas().Line(0, 0, 39, 0);
    QCOMPARE(image.image().size(), QSize(40, 10));
    QCOMPARE(pixelAt(&image, 39, 0), tk::clRed);
    QCOMPARE(pixelAt(&image, 39, 9), tk::clWhite);
}

void TestToolkit::exitEventComesBeforeButtonClick()
{
    QDialog dialog;
    auto *edit = tk::edit(&dialog, "Edit1", {10, 10, 80, 24}, dialog.font());
    auto *button = tk::button(&dialog, "Button1", {10, 50, 80, 24}, QStringLiteral("&Prüfen"), dialog.font());
    QStringList order;
    tk::onExit(edit, [&] { order << QStringLiteral("exit:") + edit->text(); });
    QObject::connect(button, &QPushButton::clicked, [&] { order << QStringLiteral("click"); });
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("3"));
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(order, (QStringList{QStringLiteral("exit:3"), QStringLiteral("click")}));
}

void TestToolkit::exitEventOnTabButNotOnDeactivation()
{
    QDialog dialog;
    auto *edit = tk::edit(&dialog, "Edit1", {10, 10, 80, 24}, dialog.font());
    tk::edit(&dialog, "Edit2", {10, 50, 80, 24}, dialog.font());
    int exits = 0;
    tk::onExit(edit, [&] { ++exits; });
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Tab);
    QCOMPARE(exits, 1);

    edit->setFocus();
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QCOMPARE(exits, 1);
}

// The windows put their message boxes before the pupil through the Dialogfuehrung they are given; a test's answers
// in place of the boxes, and hears what they said.
void TestToolkit::dialogfuehrungAnswersInPlaceOfTheBoxes()
{
    testsupport::TestDialoge boxes;
    boxes.antworte(tk::mrYes);
    boxes.antworte(tk::mrNo);
    tk::Dialogfuehrung &dialoge = boxes;
    QCOMPARE(dialoge.nachricht(QStringLiteral("Frage?"), tk::MsgType::Confirmation, tk::MsgButtons::YesNo), 6);
    QCOMPARE(dialoge.nachricht(QStringLiteral("Noch?"), tk::MsgType::Confirmation, tk::MsgButtons::YesNo), 7);
    QCOMPARE(dialoge.nachricht(QStringLiteral("Info"), tk::MsgType::Information, tk::MsgButtons::Cancel), tk::mrCancel);
    QCOMPARE(boxes.texte, (QStringList{"Frage?", "Noch?", "Info"}));
}

// The program's own boxes: a question with Yes (the default) and No, or a note with Cancel; the answer the pupil
// clicks comes back as mrYes, mrNo or mrCancel.
void TestToolkit::realMessageBoxes_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("clicked"); // a QMessageBox::StandardButton; NoButton: closed with Escape
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("result");
    const int frage = int(tk::MsgType::Confirmation), info = int(tk::MsgType::Information);
    const int jaNein = int(tk::MsgButtons::YesNo), abbrechen = int(tk::MsgButtons::Cancel);
    QTest::newRow("question, yes") << frage << jaNein << int(QMessageBox::Yes) << "Bestätigen" << tk::mrYes;
    QTest::newRow("question, no") << frage << jaNein << int(QMessageBox::No) << "Bestätigen" << tk::mrNo;
    // Escape answers No, as Qt's box does with Yes and No.
    QTest::newRow("question, Escape") << frage << jaNein << int(QMessageBox::NoButton) << "Bestätigen" << tk::mrNo;
    QTest::newRow("note, cancel") << info << abbrechen << int(QMessageBox::Cancel) << "Information" << tk::mrCancel;
}

void TestToolkit::realMessageBoxes()
{
    QFETCH(int, type);
    QFETCH(int, buttons);
    QFETCH(int, clicked);
    QFETCH(QString, title);
    QFETCH(int, result);
    QString seenTitle, seenText;
    QMessageBox::StandardButtons seenButtons;
    QMessageBox::StandardButton seenDefault = QMessageBox::NoButton;
    QTimer answer;
    answer.setInterval(10);
    connect(&answer, &QTimer::timeout, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        answer.stop();
        seenTitle = box->windowTitle();
        seenText = box->text();
        seenButtons = box->standardButtons();
        seenDefault = box->defaultButton() ? box->standardButton(box->defaultButton()) : QMessageBox::NoButton;
        if (clicked == QMessageBox::NoButton)
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->button(QMessageBox::StandardButton(clicked))->click();
    });
    answer.start();
    tk::Dialogfuehrung real;
    const int got = real.nachricht(QStringLiteral("Ist die Zuordnung eine Funktion?"), tk::MsgType(type),
                                   tk::MsgButtons(buttons));
    QCOMPARE(got, result);
    QCOMPARE(seenTitle, title);
    QCOMPARE(seenText, QStringLiteral("Ist die Zuordnung eine Funktion?"));
    if (buttons == int(tk::MsgButtons::YesNo)) {
        QCOMPARE(seenButtons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(seenDefault, QMessageBox::Yes);
    } else {
        QCOMPARE(seenButtons, QMessageBox::StandardButtons(QMessageBox::Cancel));
    }
}

// Message lines and verdicts are told to screen readers, each new text, a repeated one too; other labels are not.
void TestToolkit::announcingLabelTellsEveryNewText()
{
    QWidget host;
    tk::Label line(&host, "Label2", {0, 0, 3, 19}, QString(), host.font(), true);
    tk::Label plain(&host, "Label1", {0, 30, 3, 19}, QString(), host.font(), true);
    line.setAnnounce(true);
    QSignalSpy told(&line, &tk::Label::announced);
    QSignalSpy toldPlain(&plain, &tk::Label::announced);
    line.setText(QStringLiteral("Das Ergebnis ist falsch"));
    line.setText(QStringLiteral("Das Ergebnis ist falsch"));
    line.setText(QString()); // emptied: nothing to tell
    line.setText(QStringLiteral("m ist richtig c ist falsch"));
    plain.setText(QStringLiteral("Richtig:"));
    QCOMPARE(told.count(), 3);
    QCOMPARE(told.at(0).at(0).toString(), QStringLiteral("Das Ergebnis ist falsch"));
    QCOMPARE(told.at(1).at(0).toString(), QStringLiteral("Das Ergebnis ist falsch"));
    QCOMPARE(told.at(2).at(0).toString(), QStringLiteral("m ist richtig c ist falsch"));
    QCOMPARE(line.accessibleDescription(), QStringLiteral("m ist richtig c ist falsch"));
    QCOMPARE(toldPlain.count(), 0);
}

void TestToolkit::autoSizeLabelFollowsText()
{
    QWidget host;
    tk::Label label(&host, "Label9", {0, 0, 3, 19}, QString(), tk::font(QStringLiteral("System"), 19, true), true);
    label.setText(QStringLiteral("Das Ergebnis ist falsch"));
    QVERIFY(label.width() >= label.sizeHint().width() - 4);
    const int wide = label.width();
    label.setText(QStringLiteral("ok"));
    QVERIFY(label.width() < wide);
}

// A label sized to its text shows its first caption whole; a label of fixed size keeps its size.
void TestToolkit::firstCaptionFitsWhenShown()
{
    QWidget window;
    window.resize(400, 100);
    const QFont big = tk::font(QStringLiteral("System"), 19, true);
    tk::Label label(&window, "Label9", {10, 10, 3, 5}, QStringLiteral("Das Ergebnis ist richtig"), big, true);
    tk::Label fixed(&window, "Label1", {10, 50, 30, 19}, QStringLiteral("Richtig:"), big, false);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QFontMetrics metrics(big);
    QCOMPARE(label.width(), metrics.horizontalAdvance(label.text()));
    QCOMPARE(label.height(), metrics.height());
    QCOMPARE(label.pos(), QPoint(10, 10));
    QCOMPARE(fixed.geometry(), QRect(10, 50, 30, 19));
}

// An edit box made in a window that is not open yet lays its text out in its own font when the window opens: the
// caret stands where it stands in a box that got the font while shown.
void TestToolkit::editOfHiddenWindowLaysOutInItsFont()
{
    const QFont big = tk::font(QStringLiteral("MS Sans Serif"), 19, true);
    QWidget hidden;
    QLineEdit *box = tk::edit(&hidden, "Edit1", {0, 0, 200, 33}, big);
    QCOMPARE(box->font().family(), big.family());
    QCOMPARE(box->font().pixelSize(), big.pixelSize());
    QCOMPARE(box->font().bold(), big.bold());
    QCOMPARE(box->parentWidget(), &hidden);

    QWidget shown;
    shown.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shown));
    QLineEdit *reference = tk::edit(&shown, "Edit2", {0, 0, 200, 33}, shown.font());
    reference->show();
    reference->setFont(big);

    hidden.show();
    QVERIFY(QTest::qWaitForWindowExposed(&hidden));
    for (QLineEdit *e : {box, reference}) {
        e->setFocus();
        QTest::keyClicks(e, QStringLiteral("-123,5"));
    }
    const auto caret = [](QLineEdit *e) { return e->inputMethodQuery(Qt::ImCursorRectangle).toRect(); };
    QCOMPARE(caret(box), caret(reference));
    QVERIFY(caret(box).x() > QFontMetrics(hidden.font()).horizontalAdvance(QStringLiteral("-123,5")));
}

// A closed window gives back the picture Qt keeps of it on screen, and shows itself whole when it opens again.
void TestToolkit::closedWindowGivesBackItsScreenPicture()
{
    QWidget window;
    window.resize(800, 600);
    auto *patch = new QWidget(&window);
    patch->setGeometry(10, 10, 50, 50);
    patch->setAutoFillBackground(true);
    QPalette red = patch->palette();
    red.setColor(QPalette::Window, Qt::red);
    patch->setPalette(red);
    tk::releaseScreenPictureWhenClosed(&window);

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(window.backingStore()->size(), QSize(800, 600));
    window.hide();
    QTRY_COMPARE(window.backingStore()->size(), QSize(1, 1));

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(window.backingStore()->size(), QSize(800, 600));
    const auto *picture = dynamic_cast<const QImage *>(window.backingStore()->paintDevice());
    if (!picture)
        QSKIP("the platform keeps no picture to look at");
    QTRY_COMPARE(picture->pixelColor(30, 30), QColor(Qt::red));
}

void TestToolkit::standardButtonsSpeakGerman()
{
    QWidget host;
    QCOMPARE(tk::cancelButton(&host, "CancelBtn", {0, 0, 77, 27}, host.font())->text(), QStringLiteral("Abbrechen"));
    QCOMPARE(tk::helpButton(&host, "HelpBtn", {0, 0, 77, 27}, host.font())->text(), QStringLiteral("Hilfe"));
}

// The icons are made only when a button first shows them; the buttons must still show them.
void TestToolkit::standardButtonsDrawTheirIcons()
{
    QWidget host;
    host.resize(200, 40);
    QPushButton *cancel = tk::cancelButton(&host, "CancelBtn", {0, 0, 100, 40}, host.font());
    QPushButton *help = tk::helpButton(&host, "HelpBtn", {100, 0, 100, 40}, host.font());
    const QIcon styles = host.style()->standardIcon(QStyle::SP_DialogCancelButton);
    QCOMPARE(cancel->icon().pixmap(16, 16).toImage(), styles.pixmap(16, 16).toImage());
    QCOMPARE(cancel->icon().availableSizes(), styles.availableSizes());

    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    const QImage drawn = help->grab().toImage();
    int blue = 0; // pixels of the help glyph's disc
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) {
            const QColor c = drawn.pixelColor(x, y);
            blue += c.blue() > 150 && c.red() < 80 && c.green() < 130;
        }
    QVERIFY2(blue > 20, qPrintable(QString::number(blue)));
}

// Found by the randomised pupil: for every character of another script pasted into a box, Qt searched its fallback
// fonts and kept what it found there, so that the memory grew lesson after lesson. A box draws a character its font
// lacks as the font's empty box, the same for every such character, and never looks for it elsewhere; the
// characters of answers come from the box's font as before.
void TestToolkit::boxesDrawForeignCharactersWithTheirOwnFont_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("missing");
    QTest::newRow("Chinese") << QStringLiteral("7中") << true;
    QTest::newRow("emoji") << QStringLiteral("7😀") << true;
    QTest::newRow("Devanagari") << QStringLiteral("7क") << true;
    QTest::newRow("a half") << QStringLiteral("7½") << false;
    QTest::newRow("alpha") << QStringLiteral("7α") << false;
    QTest::newRow("less or equal") << QStringLiteral("7≤") << false;
}

void TestToolkit::boxesDrawForeignCharactersWithTheirOwnFont()
{
    QFETCH(QString, text);
    QFETCH(bool, missing);
    QWidget window;
    QLineEdit *box = tk::edit(&window, "Edit1", {0, 0, 120, 30}, tk::font(QStringLiteral("Arial"), 19));
    const auto drawn = [box](const QString &t) {
        box->setText(t);
        return box->grab().toImage();
    };
    // U+0378 is no character at all: no font has it, so every font draws its empty box.
    const QImage emptyBox = drawn(QStringLiteral("7\u0378"));
    const QImage image = drawn(text);
    QCOMPARE(image == emptyBox, missing);
    QCOMPARE(box->text(), text);
}

QTEST_MAIN(TestToolkit)
#include "tst_toolkit.moc"
