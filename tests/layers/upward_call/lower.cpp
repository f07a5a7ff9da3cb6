// The lower of two probe layers: it calls into the layer above through a
// forward declaration, which no include check can see. The link check must
// refuse it.
namespace fe::probe {

int answer_from_above();

int question_from_below() { return answer_from_above() + 1; }

}  // namespace fe::probe
