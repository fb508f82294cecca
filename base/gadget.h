// SPDX-License-Identifier: GPL-3.0-or-later
// The handle through which the program logic reaches a widget. ui/ implements it with Qt;
// HeadlessGadget records the state for tests and the command line.
#pragma once

#include <string>
#include <vector>

class Gadget {
 public:
  virtual ~Gadget() = default;

  virtual void SetText(const std::string& text) = 0;
  virtual std::string Text() const = 0;
  virtual void SetEnabled(bool enabled) = 0;
  virtual bool Enabled() const = 0;
  virtual void SetVisible(bool visible) = 0;
  virtual bool Visible() const = 0;
  virtual void SetValue(int value) = 0;
  virtual int Value() const = 0;
  virtual void SetRange(int minimum, int maximum) = 0;
  virtual int Minimum() const = 0;
  virtual int Maximum() const = 0;
  // How far a scroll bar moves per page, the part of the whole it shows (other gadgets
  // ignore it).
  virtual void SetPageStep(int step) { (void)step; }
  virtual void SetPressed(bool pressed) = 0;
  virtual bool Pressed() const = 0;
  virtual void SetColour(int r, int g, int b) = 0;
  virtual void SetPicture(int picture) = 0;  // index into the program's picture tables
  virtual void SetItems(const std::vector<std::string>& items) = 0;
  virtual std::vector<std::string> Items() const = 0;
  virtual void SetSelection(int index) = 0;
  virtual int Selection() const = 0;
  virtual void SetProgress(int percent) = 0;
  // A short note shown when the pointer rests on the gadget (a token text; "" for none).
  virtual void SetTip(const std::string& tip) { (void)tip; }
  virtual std::string Tip() const { return ""; }
};

class HeadlessGadget : public Gadget {
 public:
  void SetText(const std::string& text) override { text_ = text; }
  std::string Text() const override { return text_; }
  void SetEnabled(bool enabled) override { enabled_ = enabled; }
  bool Enabled() const override { return enabled_; }
  void SetVisible(bool visible) override { visible_ = visible; }
  bool Visible() const override { return visible_; }
  void SetValue(int value) override { value_ = value; }
  int Value() const override { return value_; }
  void SetRange(int minimum, int maximum) override {
    min_ = minimum;
    max_ = maximum;
  }
  int Minimum() const override { return min_; }
  int Maximum() const override { return max_; }
  void SetPageStep(int step) override { page_ = step; }
  int PageStep() const { return page_; }
  void SetPressed(bool pressed) override { pressed_ = pressed; }
  bool Pressed() const override { return pressed_; }
  void SetColour(int r, int g, int b) override { colour_ = {r, g, b}; }
  std::vector<int> Colour() const { return colour_; }
  void SetPicture(int picture) override { picture_ = picture; }
  int Picture() const { return picture_; }
  void SetItems(const std::vector<std::string>& items) override { items_ = items; }
  std::vector<std::string> Items() const override { return items_; }
  void SetSelection(int index) override { selection_ = index; }
  int Selection() const override { return selection_; }
  void SetProgress(int percent) override { progress_ = percent; }
  int Progress() const { return progress_; }
  void SetTip(const std::string& tip) override { tip_ = tip; }
  std::string Tip() const override { return tip_; }

 private:
  std::string text_;
  bool enabled_ = true;
  bool visible_ = true;
  int value_ = 0, min_ = 0, max_ = 100, page_ = 10;
  bool pressed_ = false;
  std::vector<int> colour_{0, 0, 0};
  int picture_ = -1;
  std::vector<std::string> items_;
  int selection_ = -1;
  int progress_ = 0;
  std::string tip_;
};
