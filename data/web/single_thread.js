// SPDX-License-Identifier: GPL-3.0-or-later
// The program without threads links the same SDL as the threaded one. SDL's thread code names a
// few calls that a C library without threads lacks; no thread ever starts there (creating one
// fails first), so none of them is reached, and each fails plainly if one were.
mergeInto(LibraryManager.library, {
  sem_timedwait: function () { return -1; },
  sched_get_priority_min: function () { return 0; },
  sched_get_priority_max: function () { return 0; },
  pthread_getschedparam: function () { return {{{ cDefine('ENOSYS') }}}; },
  pthread_setschedparam: function () { return {{{ cDefine('ENOSYS') }}}; },
});
