#pragma once

class QWidget;

// A flat one-pixel frame instead of a raised 3-D edge.
void BordoPiatto(QWidget *finestra);
// Clips the window to a rounded rectangle (right and bottom exclusive), corner = ellipse size.
void RitagliaArrotondato(QWidget *finestra, int sinistra, int alto, int destra, int basso, int angolo);
// Clips the window to its own rectangle shrunk by the inset on every side.
void RitagliaBordo(QWidget *finestra, int margine);
// Centres a top-level window on its screen without resizing it.
void CentraFinestra(QWidget *finestra);
