// The upper of two probe layers: it defines what the lower one calls, and
// calls the lower one itself (allowed: downward).
namespace fe::probe {

int question_from_below();

int answer_from_above() { return 41; }

int downward_call() { return question_from_below(); }

}  // namespace fe::probe
