#pragma once
// The host's array of waveforms and its waveforms, served by this module (hostWaveforms.cpp).

namespace msvc_peer {

// Empties the array, forgets every waveform and the misuses counted.
void resetHostWaveforms();

} // namespace msvc_peer
