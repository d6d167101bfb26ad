/*
 * Builds the two INI texts line by line with CRLF endings. Each is brought to exactly the
 * requested length by appending one final comment line through PadWithComment. The content is
 * fixed, so a given length always gives the same bytes. PadWithComment throws when the length
 * cannot fit the text plus a four-byte comment line.
 */
#include "product_texts.h"

#include <cstdio>
#include <stdexcept>

namespace {

// Brings the text to `length` with one last comment line made of `filler`.
std::string PadWithComment(std::string text, uint32_t length, const std::string& filler) {
  if (text.size() + 4 > length) throw std::runtime_error("INI text is longer than its length");
  // The final line is ';', then room filler bytes, then CRLF, so the total is text + 1 + room + 2
  // = length. Text of 10 bytes with length 20 gives room 7. The check above guarantees room is at
  // least 1. The filler is cycled byte by byte, not character by character.
  size_t room = length - text.size() - 3;  // ";" and CRLF
  std::string line = ";";
  while (line.size() - 1 < room) line += filler[(line.size() - 1) % filler.size()];
  text += line + "\r\n";
  return text;
}

}  // namespace

std::string ConfigText(uint32_t length) {
  std::string t;
  t += "; Vantorix configuration\r\n";
  t += "[General]\r\nVersion=2.7\r\nLanguage=0\r\nCheckUpdate=0\r\nStartMinimized=0\r\nAlwaysOnTop=0\r\n\r\n";
  t += "[Window]\r\nLeft=-1\r\nTop=-1\r\nWidth=960\r\nHeight=600\r\nOpacity=255\r\n\r\n";
  t += "[Paths]\r\nData=Data\r\nPreview=Data\\Preview\r\nSkin=Data\\Skin\r\nFrame=Data\\Frame\r\n"
       "Interface=Data\\Interface\r\nLoad=Data\\Load\r\n\r\n";
  t += "[Hotkeys]\r\nShow=Ctrl+Alt+V\r\nHide=Ctrl+Alt+H\r\nCapture=Ctrl+Alt+C\r\n\r\n";
  t += "[Themes]\r\n";
  const char* themes[] = {"Adorable", "Animation", "Arthorn",  "Arthorn2",  "Arthorn3",      "Blue",
                          "Christmas", "Colourful", "Dark",     "Diamonds",  "Golden",        "JeanCos",
                          "King",      "King2",     "King3",    "Lightning", "Lover",         "Lulu",
                          "Pink",      "Platinum",  "Transparent", "Transparent2", "Tron",    "Violet",
                          "Yellow"};
  int n = 0;
  for (const char* theme : themes) {
    char line[96];
    // Entries are numbered from 01 in array order, so the 25 names become Theme01 to Theme25.
    std::snprintf(line, sizeof line, "Theme%02d=Vx%s.Dat\r\n", ++n, theme);
    t += line;
  }
  t += "Current=VxBlue.Dat\r\n\r\n[Module]\r\nName=VxGn.Vx\r\nEnabled=1\r\n\r\n";
  return PadWithComment(t, length, " Vantorix keeps its settings here. ");
}

std::string BabyText(uint32_t length) {
  std::string t;
  t += "; Vantorix 数据文件\r\n";
  t += "[信息]\r\n名称=Vantorix\r\n版本=2.7\r\n说明=满足你游戏需求的小工具\r\n\r\n";
  t += "[预览]\r\n";
  const char* names[] = {"可爱", "动画", "荆棘", "荆棘二", "荆棘三", "蓝色", "圣诞", "多彩", "暗夜",
                         "钻石", "金色", "牛仔", "国王", "国王二", "国王三", "闪电", "恋人", "露露",
                         "粉色", "铂金", "透明", "透明二", "光轮", "紫罗兰", "黄色"};
  int n = 0;
  for (const char* name : names) {
    char line[96];
    // Numbered 01 to 25 in array order, the same way as the theme entries.
    std::snprintf(line, sizeof line, "预览%02d=%s\r\n", ++n, name);
    t += line;
  }
  t += "\r\n[提示]\r\n欢迎=欢迎使用Vantorix！\r\n完成=设置已保存。\r\n错误=无法读取配置文件。\r\n\r\n";
  return PadWithComment(t, length, " 数据文件结束 ");
}
