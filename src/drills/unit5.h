// The right-triangle trigonometry window: a random triangle, two given quantities, the true values of the other three.
#pragma once

#include "shell/toolkit.h"

#include <QDialog>
#include <QPoint>

#include <array>

class TTrigForm : public QDialog
{
    Q_OBJECT
public:
    explicit TTrigForm(QWidget *parent = nullptr);

    QWidget *Panel1;
    QPushButton *Button1, *Button2, *BitBtn2;
    QWidget *Panel2;
    tk::Label *Label1, *Label2, *Label3, *Label4, *Label5;   // names, or the given values
    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5;        // a, b, c, α, β
    tk::Label *Label6, *Label7, *Label8, *Label9, *Label10;  // true values after "&Prüfen"
    tk::ImageControl *Image1;

    QPoint A;      // grid units
    QPoint B;      // pixels of the image at its designed size
    QPoint C;      // grid units
    double Alpha = 0, Beta = 0;
    double La = 0, Lb = 0, Lc = 0;
    QString W;     // the two given quantities: a, b, c for the sides, u for α, v for β; empty before the first task

    void FormCreate();
    void Formreset();
    void Auswahl();
    QPoint Trafo(QPoint P) const;
    double Laenge(QPoint U, QPoint V) const;
    double Laenge1(QPoint U, QPoint V) const;
    // Draws the triangle into Image1 at its present size: at the designed size exactly, otherwise scaled
    // about the centre so that it keeps its shape.
    void Zeichnen();

    std::array<QLineEdit *, 5> edits() const { return {Edit1, Edit2, Edit3, Edit4, Edit5}; }
    std::array<tk::Label *, 5> nameLabels() const { return {Label1, Label2, Label3, Label4, Label5}; }
    std::array<tk::Label *, 5> resultLabels() const { return {Label6, Label7, Label8, Label9, Label10}; }

public slots:
    void Button1Click();
    void Button2Click();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void layoutControls();
};

extern TTrigForm *TrigForm;
