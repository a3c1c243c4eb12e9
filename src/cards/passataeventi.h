#pragma once

#include <QElapsedTimer>

// Lets pending events run inside a long piece of unpaced work (tiles laid out or recoloured
// by the thousand) once a frame, and less often while a pass takes longer than a frame. Every
// pass repaints the heaps of tiles, so a pass per item would make the work quadratic; this
// way the passes never take more time than the work itself.
class PassataEventi {
public:
    PassataEventi();

    // Runs the pending events when a pass is due, and always when ultima, the work's last item.
    void Passa(bool ultima);

private:
    QElapsedTimer orologio;
    qint64 prossima;
};
