#pragma once
// pellizo's example manager: its set files, record codec, texts and behaviour. The window that
// shows it places it at the relative window's left and top.

#include "common/ui/example_manager.h"

namespace maneuvers {

tessmoor::ExampleManagerConfig PellizoExampleManagerConfig();

}  // namespace maneuvers
