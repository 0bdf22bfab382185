#include "entry.h"
#include "hotupdate/check/local_info.h"
#include "hotupdate/version_def.h"
#include "hotupdate/version_runtime.h"

// Any file gives versions, 0 if need be, and they read back as they are written.
void sweetspot::Fuzz(ByteView input) {
  WriteInput(LocalInfo::PathOf(VersionDef::CLIENT_VERSION_XML), input);
  LocalInfo::Prepare();
  const VersionRuntime& read = VersionRuntime::Inst();
  for (const CVersion& version : {read.clientAppVersion.value(), read.clientResVersion.value()}) {
    Require(CVersion(version.ToString()) == version);
  }
}
