#pragma once
// The sample product's two INI texts, CRLF line ends, cut or padded to an
// exact length with a comment line at the end.
#include <cstdint>
#include <string>

// ASCII only.
std::string ConfigText(uint32_t length);
// Code page 936 (this file's narrow literals are compiled to it).
std::string BabyText(uint32_t length);
