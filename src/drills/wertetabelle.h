// The shared part of the two value-table dialogs (linear and proportional functions): controls, checks, texts.
#pragma once

#include "shell/toolkit.h"

#include <QDialog>

#include <array>
#include <cstdint>

namespace wertetabelle {

constexpr int Spalten = 5;
using Zahlen = std::array<std::int32_t, Spalten>;
using Texte = std::array<QString, Spalten>;

// Rule verdicts and the whole-task verdict.
inline const QString RegelRichtig = QStringLiteral("Die Funktionsvorschrift ist richtig.");
inline const QString RegelFalsch = QStringLiteral("Die Funktionsvorschrift ist falsch.");
inline const QString GanzRichtig = QStringLiteral("Die ganze Aufgabe ist richtig");
inline const QString Eingabe = QStringLiteral("Bitte alle Werte eingeben");
inline const QString SpaltenAnfang = QStringLiteral(" Fehler in Spalte");

// The five x values, drawn in this order: −21 to −2, 0 to 10, 21 to 30, 31 to 40, 41 to 50 (rising strictly).
Zahlen drawXValues();

// The expected y texts of the five columns for f(x) = m·x + c.
Texte expectedY(const Zahlen &x, std::int32_t m, std::int32_t c);

// " Fehler in Spalte" followed by " i;" for every column whose typed text differs from the expected one.
QString columnErrors(const Texte &typed, const Texte &expected);

// The message line after the full check: the rule verdict, followed by the column errors if there are any;
// "Die ganze Aufgabe ist richtig" when both the rule and every column are right.
QString fullVerdict(bool ruleRight, const QString &columnErrorText);

// Whether a box's text reads as a whole number (integer input) equal to `expected`.
// A text that does not read as a whole number is wrong, never taken for 0.
bool readsAs(const QString &text, std::int32_t expected);

} // namespace wertetabelle

// The value-table dialog without its rule: x and y rows, the five stacked factor boxes, buttons, message line.
class TWertetabelle : public QDialog
{
    Q_OBJECT
public:
    // `ruleRect`, `ruleText`: the rule label; `factorLeft`: the left edge of the stacked factor boxes.
    TWertetabelle(QWidget *parent, const char *name, const QString &caption, const QRect &ruleRect,
                  const QString &ruleText, int factorLeft);
    ~TWertetabelle() override;

    QFrame *Bevel1;
    tk::Label *Label1; // the message line
    tk::Label *Label2, *Label3, *Label4;
    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5;      // x of columns 1 to 5
    QLineEdit *Edit6, *Edit7, *Edit8, *Edit9, *Edit10;     // y of columns 1 to 5
    QLineEdit *Edit11, *Edit12, *Edit13, *Edit14, *Edit15; // the factor (slope), five boxes acting as one
    QPushButton *Button1, *Button2, *HelpBtn, *CancelBtn;

    // Writes the decimal text of w into the y box of column p (1 to 5); any other p writes nothing.
    void Fill(std::int32_t p, std::int32_t w);
    virtual void Reset();

    std::array<QLineEdit *, 5> xBoxes() const { return {Edit1, Edit2, Edit3, Edit4, Edit5}; }
    std::array<QLineEdit *, 5> yBoxes() const { return {Edit6, Edit7, Edit8, Edit9, Edit10}; }
    std::array<QLineEdit *, 5> factorBoxes() const { return {Edit11, Edit12, Edit13, Edit14, Edit15}; }

public slots:
    virtual void Button1Click() = 0;
    virtual void Button2Click() = 0;
    void CancelBtnClick();

public:
    // The exit event of the factor box `Sender` (one of Edit11 to Edit15): its verdict and the copy.
    virtual void Edit11Exit(QLineEdit *Sender) = 0;

protected:
    // Moves the focus to a button that was clicked without taking it (its Alt accelerator), so that the
    // box being left gives its verdict and copy before the button acts.
    void takeFocus(QPushButton *button);
    // Writes the five x values into the x boxes.
    void writeX(const wertetabelle::Zahlen &x);
    // The texts of the y boxes.
    wertetabelle::Texte typedY() const;
    // Whether all five factor boxes hold exactly `text`.
    bool factorBoxesHold(const QString &text) const;
    // Copies the text of the factor box that was left into all five.
    void copyFactor(QLineEdit *from);
    void setMessage(const QString &text) { Label1->setText(text); }

    bool eventFilter(QObject *watched, QEvent *event) override;
    bool alive() const { return m_alive; }
    void showEvent(QShowEvent *event) override;

private:
    bool m_placed = false;
    // False once the dialog is being destroyed: the exit events of its dying boxes are not judged.
    bool m_alive = true;
};
