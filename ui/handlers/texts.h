#pragma once
// Texts that the handlers show (code page 936 constants, never freed).

inline constexpr char kChooseFolderPrompt[] = "请选择一个目录安装Vantorix";
inline constexpr char kInstallerTitle[] = "Vantorix安装包";
