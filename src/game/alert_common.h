#pragma once

#include <functional>
#include <string>

namespace sweetspot {

// The buttons of an alert; a mask is a sum of them.
enum class TypeAlertBtn { None = 0, Yes = 1, No = 2, Comfirm = 4, Cancel = 8 };

using AlertCallback = std::function<void(TypeAlertBtn)>;

// What an alert shows, and who hears its answer.
class IPopupAlertContent {
 public:
  virtual ~IPopupAlertContent() = default;

  virtual std::string Title() const = 0;
  virtual std::string Content() const = 0;
  virtual int BtnMask() const = 0;
  virtual void OnBtnClick(TypeAlertBtn button) = 0;
};

// A title, a text and a callback. It comes from a pool and goes back with its answer.
class AlertCommon final : public IPopupAlertContent {
 public:
  static constexpr int kYes = static_cast<int>(TypeAlertBtn::Yes);
  static constexpr int kYesNo = kYes | static_cast<int>(TypeAlertBtn::No);

  static AlertCommon& Create(std::string title, std::string content, AlertCallback callback,
                             int btnMask = kYesNo);
  void Reset(std::string title, std::string content, AlertCallback callback, int btnMask);

  std::string Title() const override { return title_; }
  std::string Content() const override { return content_; }
  int BtnMask() const override { return btnMask_; }
  // Calls back, then closes the alert.
  void OnBtnClick(TypeAlertBtn button) override;

 private:
  std::string title_ = "标题";
  std::string content_ = "正文";
  AlertCallback callback_;
  int btnMask_ = 0;
};

}  // namespace sweetspot
