#pragma once

#include <QElapsedTimer>
#include <functional>

// Every animation step waits on this clock, so an animation takes the same time on any
// machine, lets events run meanwhile and burns no CPU. Tests switch pacing off.
namespace RitmoAnimazioni {

// Milliseconds per step of a tile's own way in: it drops 5 pixels per step or slides 10.
inline constexpr int Caduta = 15;
inline constexpr int Scivolata = 4;
// The fly-in moves its tiles once a frame, however many are on their way.
inline constexpr int Fotogramma = 16;
// Whole durations of the moves made of many small steps: a tile sliding into its slot one
// pixel at a time, and a wrong tile flying back along the way it was dragged.
inline constexpr int Incastro = 250;
// The same slide while typed letters wait their turn, so a quick child is not kept waiting.
inline constexpr int IncastroSvelto = 60;
inline constexpr int Ritorno = 300;
// The airbrush sprays one burst per step while its button is held.
inline constexpr int Aerografo = 50;

void Passo(int millisecondi);

// Lets pending events run inside a long piece of work that has no pace of its own; it counts
// as a step for AlPasso.
void PassaEventi();

// Paces a move of a known number of steps to a whole duration: each step waits until its
// share of the time is due, so long moves take no longer than short ones.
class Cadenza {
public:
    Cadenza(qsizetype passi, int millisecondi);
    void Passo();

private:
    QElapsedTimer orologio;
    qsizetype passi;
    int millisecondi;
    qsizetype fatti = 0;
};
void ImpostaAttivo(bool attivo);
bool Attivo();

// Lets a test land an event inside an animation: the action runs once, in place of the event
// pass of the given step (counted from 1) among the animation steps taken from now on.
void AlPasso(int passo, std::function<void()> azione);

} // namespace RitmoAnimazioni
