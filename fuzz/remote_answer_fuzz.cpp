// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the remote settings answer as it comes over the network (and as its kept copy is read
// back at the next start): any body must be read without a crash, what is taken must keep the
// ranges the game relies on, the kept copy must give the same values again, and the notice
// dialog's settings inside it must read too.
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "fuzz/fuzz_input.h"
#include "services/notice_dialog.h"
#include "services/remote_setting_values.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const nlohmann::json answer = nlohmann::json::parse(fuzz::text(data, size), nullptr, false);
  if (!answer.is_object()) return 0;

  nlohmann::json accepted;
  const RemoteSettingValues values = RemoteSettingValues::fromAnswer(answer, &accepted);
  if (values.interstitialRetrySeconds < 0 || values.trackingDialogStartCount < 0) std::abort();
  values.summary();

  const RemoteSettingValues kept =
      RemoteSettingValues::fromAnswer(nlohmann::json::parse(accepted.dump(2), nullptr, false));
  if (kept.summary() != values.summary()) std::abort();

  if (!NoticeDialog::Settings::parse(values.noticeDialog)) std::abort();
  NoticeDialog::Settings::parse(std::string(fuzz::text(data, size)));
  return 0;
}
