#pragma once
// Message boxes on the screen.

#include "Melding.h"

class QWidget;

namespace tlm {

class SchermMeldingen : public Meldingen {
public:
    explicit SchermMeldingen(QWidget* ouder = nullptr) : m_ouder(ouder) {}
    void zetOuder(QWidget* ouder) { m_ouder = ouder; }
    Antwoord toon(MeldingSoort soort, const QString& tekst, const QString& titel,
                  Knoppen knoppen) override;
    QString kiesBestand(const QString& titel, const QString& startMap) override;
    QString kiesBestandMetFilter(const QString& titel, const QString& startMap, const QString& filter) override;
    QString kiesOpslaanBestand(const QString& titel) override;
    QString kiesOpslaanBestandIn(const QString& titel, const QString& voorstel) override;
    bool openExtern(const QString& doel) override;
    // The window a box is shown over: the active window, else the one set with zetOuder.
    QWidget* ouder() const;
private:
    QWidget* m_ouder;
};

}  // namespace tlm
