/*
 * Declares the 29 embedded blocks under fixed assembler labels, then lists the install folders and
 * the files. Each file path is paired with its block. Only the header of each ByteBlock is
 * declared; its bytes follow in the same constant data.
 */
#include "payload/payload_table.h"

// Labels of the generated block file, spelled the same on every architecture.
#define VX_DECLARE_BLOCK(n) extern const ByteBlock vx_payload_block_##n __asm__("vx_payload_block_" #n);
extern "C" {
// The __asm__ name sets the exact symbol. Without it, extern "C" alone would still get a leading
// underscore on some ABIs, such as 32-bit x86, and would not match the generated labels.
VX_DECLARE_BLOCK(1) VX_DECLARE_BLOCK(2) VX_DECLARE_BLOCK(3) VX_DECLARE_BLOCK(4) VX_DECLARE_BLOCK(5) VX_DECLARE_BLOCK(6)
VX_DECLARE_BLOCK(7) VX_DECLARE_BLOCK(8) VX_DECLARE_BLOCK(9) VX_DECLARE_BLOCK(10) VX_DECLARE_BLOCK(11) VX_DECLARE_BLOCK(12)
VX_DECLARE_BLOCK(13) VX_DECLARE_BLOCK(14) VX_DECLARE_BLOCK(15) VX_DECLARE_BLOCK(16) VX_DECLARE_BLOCK(17) VX_DECLARE_BLOCK(18)
VX_DECLARE_BLOCK(19) VX_DECLARE_BLOCK(20) VX_DECLARE_BLOCK(21) VX_DECLARE_BLOCK(22) VX_DECLARE_BLOCK(23) VX_DECLARE_BLOCK(24)
VX_DECLARE_BLOCK(25) VX_DECLARE_BLOCK(26) VX_DECLARE_BLOCK(27) VX_DECLARE_BLOCK(28) VX_DECLARE_BLOCK(29)
}
#undef VX_DECLARE_BLOCK

// Parents are listed before their children, so creating the folders in array order always finds
// each parent already made. Frame, Interface, Load and Skin hold no file in PayloadTable, so they
// are created empty.
const char* const PayloadFolders[kPayloadFolderCount] = {
    "\\Vantorix",
    "\\Vantorix\\Data",
    "\\Vantorix\\Data\\Frame",
    "\\Vantorix\\Data\\Interface",
    "\\Vantorix\\Data\\Load",
    "\\Vantorix\\Data\\Preview",
    "\\Vantorix\\Data\\Skin",
};

// Row n uses block n. If the table had fewer initializers than kPayloadEntryCount, the remaining
// rows would be zero, with a null path and a null block. Every file's folder appears in
// PayloadFolders.
const PayloadEntry PayloadTable[kPayloadEntryCount] = {
    {"\\Vantorix\\VxBox.exe", &vx_payload_block_1},
    {"\\Vantorix\\VxGn.cfg", &vx_payload_block_2},
    {"\\Vantorix\\VxGn.Vx", &vx_payload_block_3},
    {"\\Vantorix\\Data\\VxBaby.ini", &vx_payload_block_4},
    {"\\Vantorix\\Data\\Preview\\VxAdorable.Dat", &vx_payload_block_5},
    {"\\Vantorix\\Data\\Preview\\VxAnimation.Dat", &vx_payload_block_6},
    {"\\Vantorix\\Data\\Preview\\VxArthorn.Dat", &vx_payload_block_7},
    {"\\Vantorix\\Data\\Preview\\VxArthorn2.Dat", &vx_payload_block_8},
    {"\\Vantorix\\Data\\Preview\\VxArthorn3.Dat", &vx_payload_block_9},
    {"\\Vantorix\\Data\\Preview\\VxBlue.Dat", &vx_payload_block_10},
    {"\\Vantorix\\Data\\Preview\\VxChristmas.Dat", &vx_payload_block_11},
    {"\\Vantorix\\Data\\Preview\\VxColourful.Dat", &vx_payload_block_12},
    {"\\Vantorix\\Data\\Preview\\VxDark.Dat", &vx_payload_block_13},
    {"\\Vantorix\\Data\\Preview\\VxDiamonds.Dat", &vx_payload_block_14},
    {"\\Vantorix\\Data\\Preview\\VxGolden.Dat", &vx_payload_block_15},
    {"\\Vantorix\\Data\\Preview\\VxJeanCos.Dat", &vx_payload_block_16},
    {"\\Vantorix\\Data\\Preview\\VxKing.Dat", &vx_payload_block_17},
    {"\\Vantorix\\Data\\Preview\\VxKing2.Dat", &vx_payload_block_18},
    {"\\Vantorix\\Data\\Preview\\VxKing3.Dat", &vx_payload_block_19},
    {"\\Vantorix\\Data\\Preview\\VxLightning.Dat", &vx_payload_block_20},
    {"\\Vantorix\\Data\\Preview\\VxLover.Dat", &vx_payload_block_21},
    {"\\Vantorix\\Data\\Preview\\VxLulu.Dat", &vx_payload_block_22},
    {"\\Vantorix\\Data\\Preview\\VxPink.Dat", &vx_payload_block_23},
    {"\\Vantorix\\Data\\Preview\\VxPlatinum.Dat", &vx_payload_block_24},
    {"\\Vantorix\\Data\\Preview\\VxTransparent.Dat", &vx_payload_block_25},
    {"\\Vantorix\\Data\\Preview\\VxTransparent2.Dat", &vx_payload_block_26},
    {"\\Vantorix\\Data\\Preview\\VxTron.Dat", &vx_payload_block_27},
    {"\\Vantorix\\Data\\Preview\\VxViolet.Dat", &vx_payload_block_28},
    {"\\Vantorix\\Data\\Preview\\VxYellow.Dat", &vx_payload_block_29},
};
