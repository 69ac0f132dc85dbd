// The two preset buttons of the menus, cut from the logo sheet: the ordinary menu button and
// the larger green-lettered play button. Label text and position are the window's to set.
#pragma once

#include "engine/k_button.h"

class K_MenuBtn : public K_Button {
 public:
  K_MenuBtn();
};

class K_MenuPlayBtn : public K_Button {
 public:
  K_MenuPlayBtn();
};
