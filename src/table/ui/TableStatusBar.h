#pragma once

#include <QFrame>

#include <array>

class QLabel;

// The table's status bar: twelve panels, the first for the status text of the last click,
// and the phase panels DP, SP, M1, BP, M2, EP. The phase highlight is the inset bevel of
// one of panels 5 to 11; the phase buttons' state shows as bold (current) and grey (not
// declarable) panel texts.
class TableStatusBar : public QFrame
{
    Q_OBJECT
public:
    static constexpr int Panels = 12;
    static constexpr int Height = 330; // twips

    explicit TableStatusBar(QWidget *parent = nullptr);

    // Panels are numbered 1 to 12.
    QLabel *panel(int number) const { return m_panels.at(number - 1); }
    // The panel of phase 0 to 5.
    QLabel *phasePanel(int phase) const;

    void setStatusText(const QString &text);
    // Panel 5 to 11 drawn inset, the others of them raised; 0 raises all.
    void setInsetPanel(int number);
    // bold: the current phase (-1 none); enabled: the phases that may be declared.
    void setPhases(int bold, const std::array<bool, 6> &enabled);

signals:
    // A left click on panel 1-12.
    void panelClicked(int number);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::array<QLabel *, Panels> m_panels {};
};
