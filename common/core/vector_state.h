#pragma once
// The processor's vector registers between the drawing and the models. Qt's drawing runs
// AVX code and may leave the upper halves of the vector registers in use; the models' SSE2
// code then pays for that state on every instruction (on the machines measured, a model tick
// over nineteen planets took 245 us instead of 108 us). Clearing the upper state before a
// tick spares that; results do not change, since no value lives in those halves between calls.

namespace tessmoor {

// Clears the upper halves of the vector registers where the processor has AVX; nothing
// elsewhere.
void clearUpperVectorState();

}  // namespace tessmoor
