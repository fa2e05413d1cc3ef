#pragma once

namespace kv {

/// Draws every canvas over the frame. The application makes this the renderer's overlay.
void DrawUi();

}  // namespace kv
