#pragma once
// The print state `st`: one per TAMSU run; the stateline is its printed form.
// Flag fields hold letters; a lower-case letter is a setting the PCD locked.
#include <cstdint>
#include <string>

namespace tamsu {

inline constexpr int kNoBlock = 255;  // dev_block / dev_command when no D command set the device

struct PrintState {
  int menu = 1;  // 1 main, 2 single page, 3 configuration
  char menu_item = 'A';
  char copies_key = '1';
  char default_copies = '1';
  char infinite_copies = 'F';
  char stage_f = 'F';
  char copies_f = 'N';
  char queue_f = 'F';
  char order_f = 'N';
  char spawn_f = 'F';
  int cur_config = 1;
  bool align_prompt = true;
  char config_check = 'N';
  int cur_block = 0;
  int cur_command = 0;
  int dev_block = kNoBlock;
  int dev_command = kNoBlock;
  int prt_line = 0;
  int carry_value = 0;
  char main_copy = '1';
  char page_copy = '1';
  int page_index = 48;
  bool loop_active = false;
  int loop_count = 0;
  int repeat_left = 0;
  int loop_block = 0;
  bool diag_mode = false;
  bool trace = false;
  int page_set = 0;
  int page_screen = 1;                           // current screen of the single page menu
  std::string page_bits = std::string(26, '@');  // per menu letter, bit n-1 = chosen on screen n

  std::string stateline;  // the job's stateline, as read or last built
  bool resume = false;    // the next doprint continues the stateline's job
};

}  // namespace tamsu
