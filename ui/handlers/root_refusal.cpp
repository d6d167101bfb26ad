/*
 * Turns each RootProblem into its refusal text: None gives an empty string, Empty repeats the
 * folder prompt, and every other case ends with the same example folder.
 */
#include "ui/handlers/root_refusal.h"

#include "ui/handlers/texts.h"

std::string RootRefusalText(RootProblem problem) {
  constexpr char kExample[] = "例如 D:\\Games。";
  switch (problem) {
    case RootProblem::None:
      return {};
    case RootProblem::Empty:
      return kChooseFolderPrompt;
    case RootProblem::NotFullPath:
      return std::string("安装路径不完整。\r\n请输入以盘符开头的完整路径，") + kExample;
    case RootProblem::NotInCodePage:
      return std::string("安装路径中含有本安装程序无法用于文件夹名的字符（如表情符号、韩文、部分带重音符号的字母、微符号等特殊符号）。\r\n请换一个路径，") + kExample;
    case RootProblem::BadCharacter:
      return std::string("安装路径中含有 Windows 不允许的字符：< > : \" | ? *\r\n请换一个路径，") + kExample;
    case RootProblem::DeviceName:
      return std::string("安装路径中含有 Windows 保留的设备名（如 CON、NUL、COM1）。\r\n请换一个文件夹名，") + kExample;
    // The limit is computed by LongestInstallRoot, so the text follows that function.
    case RootProblem::TooLong:
      return "安装路径太长：最多 " + std::to_string(LongestInstallRoot()) + " 个字符，否则安装后的文件路径会超过 Windows 的 " +
             std::to_string(kSystemPathLimit) + " 个字符限制。\r\n请选择较短的路径，" + kExample;
  }
  // Reached only by a value outside the listed enumerators.
  return {};
}
