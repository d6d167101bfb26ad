#pragma once
// What the person is told when the typed folder cannot be installed under.
#include <string>

#include "install/install_root.h"

// Code page 936: what is wrong, with an example of a folder that would do.
std::string RootRefusalText(RootProblem problem);
