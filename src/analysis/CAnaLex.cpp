// CAnaLex: construction, options, markers, registration, errors and the stack.
// (Provisional bodies; the recognisers follow.)
#include "analysis/CAnaLex.h"

#include "platform/Error.h"

namespace orvanta {

struct CAnaLex::Cursor {
  std::int64_t pos;
  std::int64_t lin;
  std::int32_t col;
  std::int32_t ultCol;
};

CAnaLex::CAnaLex() { Reiniciar(); }

// The check comes before the assignment, so a refused value throws and leaves the previous model
// in force.
void CAnaLex::ModelChar(std::int16_t valor) {
  if (valor != MODEL_CHAR_USER_ && valor != MODEL_CHAR_C_) RaiseErr(ERR_MODELO_CHAR);
  modelChar_ = valor;
}
// Loading a text also rewinds the reading position; the markers and the stack keep their contents.
void CAnaLex::Buffer(const std::string& texto) {
  buffer_ = texto;
  Reiniciar();
}
void CAnaLex::LoadFile(const std::string&) {}
void CAnaLex::SaveFile(const std::string&) const {}
void CAnaLex::OprCom(const std::string& v) { AsignarMarcador(oprCom_, v); }
void CAnaLex::OprComMLIni(const std::string& v) { AsignarMarcador(oprComMLIni_, v); }
void CAnaLex::OprComMLFin(const std::string& v) { AsignarMarcador(oprComMLFin_, v); }
void CAnaLex::OprCad(const std::string& v) { AsignarMarcador(oprCad_, v); }
void CAnaLex::OprCaracter(const std::string& v) { AsignarMarcador(oprCaracter_, v); }
void CAnaLex::OprContLinea(const std::string& v) { AsignarMarcador(oprContLinea_, v); }
void CAnaLex::PalReser_Add(std::int16_t, const std::string&) {}
void CAnaLex::Operador_Add(std::int16_t, const std::string&) {}
std::int32_t CAnaLex::Token() {
  // Saved first, because ultInd_ is overwritten below and antInd_ must keep the index of the token
  // before this one.
  antInd_ = ultInd_;
  lex_.clear();
  indCls_ = ultInd_ = TOK_FA_;
  return TOK_FA_;
}
bool CAnaLex::EsClaseToken(std::int16_t) { return false; }
bool CAnaLex::LeerToken(std::int16_t) { return false; }
bool CAnaLex::VieneToken(std::int16_t) { return false; }
void CAnaLex::Stack_Reset() { pila_.clear(); }
void CAnaLex::Push() {}
void CAnaLex::Pop() {}
// Never returns. The source "CAnalex" is not the one CSintaxExp tests for, so its checks rethrow
// this error instead of answering false.
void CAnaLex::RaiseErr(std::int32_t codigo) const {
  throw Error(ERROR_BASE + codigo, "CAnalex", "CAnalex: " + GetMsgErr(codigo));
}
std::string CAnaLex::GetMsgErr(std::int32_t) const { return ""; }
void CAnaLex::Reiniciar() {
  pBuffer_ = 0;
  lin_ = 1;
  col_ = 1;
  ultCol_ = 1;
  indCls_ = ultInd_ = antInd_ = TOK_FA_;
}
// All six marker setters end here; any text, even an empty one, replaces the old marker.
void CAnaLex::AsignarMarcador(std::string& marcador, const std::string& valor) { marcador = valor; }

}  // namespace orvanta
