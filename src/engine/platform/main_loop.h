#pragma once

#include <filesystem>

namespace kv {

class Application;
class Window;

/// Runs and draws frames with the devices' input until the window is closed or the process is told to stop, and
/// then gives the application its pause call. Going to the background pauses it too.
void RunMainLoop(Application& application, Window& window);

/// The system's place for this user's files of the program.
std::filesystem::path UserDataFolder(const char* programName);

}  // namespace kv
