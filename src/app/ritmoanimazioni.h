#pragma once

// Every animation step waits on this clock, so an animation takes the same time on any
// machine, lets events run meanwhile and burns no CPU. Tests switch pacing off.
namespace RitmoAnimazioni {

// Milliseconds per step of each animation: a tile drops 5 pixels per step, slides 10,
// and moves 1 pixel per step into its slot.
inline constexpr int Caduta = 15;
inline constexpr int Scivolata = 4;
inline constexpr int Incastro = 8;
inline constexpr int Ritorno = 10;

void Passo(int millisecondi);
void ImpostaAttivo(bool attivo);
bool Attivo();

} // namespace RitmoAnimazioni
