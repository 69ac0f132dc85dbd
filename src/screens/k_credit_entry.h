// One entry of the credits list: a bird picture beside a name line and a role line, laid out
// with the bird on the left (layout 0) or on the right (layout 1) of the texts.
#pragma once

#include "engine/k_object_ex.h"
#include "engine/k_text_object.h"

class K_CreditEntry {
 public:
  K_CreditEntry();

  void SetTexts(const char* name, const char* role);
  // The bird sheet and the shared animation whose first frame it shows (it is not animated).
  void SetIcon(int textureId, int animationId);
  void SetLayout(int value) { layout = value; }
  int GetLayout() const { return layout; }
  void SetPosition(float px, float py) {
    x = px;
    y = py;
  }
  float GetY() const { return y; }

  // Places the parts by the layout (any other layout leaves them where they were) and draws
  // the icon, the name and the role.
  void Render();

  const K_TextObject& NameLine() const { return nameLine; }
  const K_TextObject& RoleLine() const { return roleLine; }
  const K_ObjectEx& Icon() const { return icon; }

 private:
  K_TextObject nameLine;
  K_TextObject roleLine;
  K_ObjectEx icon;
  float x = 0, y = 0;
  int layout = 0;
};
