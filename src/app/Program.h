#pragma once

// Starts the application and runs its message loop; returns the exit status.
int RunProgram(int argc, char* argv[]);
