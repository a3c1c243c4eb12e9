#pragma once

#include <QHash>
#include <QSet>

class QKeyEvent;

// Counts each press of a key once, however long the key is held. X repeats a held key as pairs
// of a release and a press with one time, and Qt, which tells those pairs by looking ahead for
// the press, now and then reports a pair as a real release and a real press.
class TastiTenuti {
public:
    // A press of a key that was up, not a repeat.
    void Premuto(const QKeyEvent &evento);
    // True once for each press counted: the key is let go, or its first repeat came as a real
    // release; false for repeats and for keys pressed before anyone was counting.
    bool Rilasciato(const QKeyEvent &evento);

private:
    QSet<int> premuti;
    QHash<int, quint64> ultimoRilascio;
};
