#pragma once
// The start routine: called once by the runtime when the application starts.
int StartProgram();
