<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>VORNE</name>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Altera</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Cadastros</source>
        <translation>&amp;Records</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Conhecimentos de frete (CTRC)...</source>
        <translation>&amp;Freight bills (CTRC)...</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>&amp;Filtro</source>
        <translation>&amp;Filter</translation>
    </message>
    <message>
        <source>&amp;Fretes</source>
        <translation>&amp;Freight</translation>
    </message>
    <message>
        <source>&amp;Grava</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Idioma</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modify</translation>
    </message>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Sistema</source>
        <translation>&amp;System</translation>
    </message>
    <message>
        <source>&amp;Visualiza</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>A Vista      </source>
        <translation>Cash</translation>
    </message>
    <message>
        <source>A&amp;diciona</source>
        <translation>A&amp;dd</translation>
    </message>
    <message>
        <source>Abre Parênteses</source>
        <translation>Open Parenthesis</translation>
    </message>
    <message>
        <source>Acréscimo</source>
        <translation>Surcharge</translation>
    </message>
    <message>
        <source>Ad&amp;iciona</source>
        <translation>Ad&amp;d</translation>
    </message>
    <message>
        <source>Adic&amp;iona</source>
        <translation>Ad&amp;d</translation>
    </message>
    <message>
        <source>Altera o registro corrente</source>
        <translation>Edits the current record</translation>
    </message>
    <message>
        <source>Campos disponíveis</source>
        <translation>Available fields</translation>
    </message>
    <message>
        <source>Cheque-Pré</source>
        <translation>Post-dated Cheque</translation>
    </message>
    <message>
        <source>Condição</source>
        <translation>Condition</translation>
    </message>
    <message>
        <source>Condição Pagto</source>
        <translation>Payment Condition</translation>
    </message>
    <message>
        <source>Condições Pagamento</source>
        <translation>Payment Conditions</translation>
    </message>
    <message>
        <source>Condições de pagamento</source>
        <translation>Payment conditions</translation>
    </message>
    <message>
        <source>Condições de pagamento (janela não modal)</source>
        <translation>Payment conditions (non-modal window)</translation>
    </message>
    <message>
        <source>Configurar &amp;impressão...</source>
        <translation>&amp;Print settings...</translation>
    </message>
    <message>
        <source>Conta Corrente Carreteiro</source>
        <translation>Carrier Current Account</translation>
    </message>
    <message>
        <source>Conta Corrente Cooperado</source>
        <translation>Member Current Account</translation>
    </message>
    <message>
        <source>Conta Corrente Representante</source>
        <translation>Agent Current Account</translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation>Containing</translation>
    </message>
    <message>
        <source>Cooperativa</source>
        <translation>Cooperative</translation>
    </message>
    <message>
        <source>Copiar informações técnicas</source>
        <translation>Copy technical details</translation>
    </message>
    <message>
        <source>Cria um novo registro</source>
        <translation>Creates a new record</translation>
    </message>
    <message>
        <source>Critério de Seleção</source>
        <translation>Selection Criteria</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Data de Pagamento</source>
        <translation>Payment Date</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>Detalhe Grupos Permitidos</source>
        <translation>Allowed Groups Details</translation>
    </message>
    <message>
        <source>Detalhes Condição Pagamento</source>
        <translation>Payment Condition Details</translation>
    </message>
    <message>
        <source>Detalhes Parcela</source>
        <translation>Installment Details</translation>
    </message>
    <message>
        <source>Dia Vencimento</source>
        <translation>Due Day</translation>
    </message>
    <message>
        <source>Dia da Semana</source>
        <translation>Day of the Week</translation>
    </message>
    <message>
        <source>Dia do Mês</source>
        <translation>Day of the Month</translation>
    </message>
    <message>
        <source>Diferente</source>
        <translation>Not equal</translation>
    </message>
    <message>
        <source>Domingo</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>E</source>
        <translation>AND</translation>
    </message>
    <message>
        <source>E&amp;xclui</source>
        <translation>De&amp;lete</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Entidade</source>
        <translation>Entity</translation>
    </message>
    <message>
        <source>Entidades Permitidas</source>
        <translation>Allowed Entities</translation>
    </message>
    <message>
        <source>Español</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Espécie Cobrança</source>
        <translation>Charge Kind</translation>
    </message>
    <message>
        <source>Espécies de Cobrança Permitidas</source>
        <translation>Allowed Charge Kinds</translation>
    </message>
    <message>
        <source>Espécies de cobrança (exemplo do framework)</source>
        <translation>Charge kinds (framework sample)</translation>
    </message>
    <message>
        <source>Exc&amp;lui</source>
        <translation>Dele&amp;te</translation>
    </message>
    <message>
        <source>Exclui o registro corrente</source>
        <translation>Deletes the current record</translation>
    </message>
    <message>
        <source>Família</source>
        <translation>Family</translation>
    </message>
    <message>
        <source>Fecha Parênteses</source>
        <translation>Close Parenthesis</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Close the screen</translation>
    </message>
    <message>
        <source>Filtra os dados</source>
        <translation>Filters the data</translation>
    </message>
    <message>
        <source>Filtro</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Finalizado por</source>
        <translation>Ending with</translation>
    </message>
    <message>
        <source>Folha Pgto</source>
        <translation>Payroll</translation>
    </message>
    <message>
        <source>Grava e fecha a tela</source>
        <translation>Saves and closes the screen</translation>
    </message>
    <message>
        <source>Grava e insere um novo registro</source>
        <translation>Saves and inserts a new record</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Grupos Permitidos</source>
        <translation>Allowed Groups</translation>
    </message>
    <message>
        <source>Igual</source>
        <translation>Equal</translation>
    </message>
    <message>
        <source>Imprime relatório de conferência</source>
        <translation>Prints the checking report</translation>
    </message>
    <message>
        <source>Iniciado por</source>
        <translation>Starting with</translation>
    </message>
    <message>
        <source>Limite Dias</source>
        <translation>Day Limit</translation>
    </message>
    <message>
        <source>Limite de dias</source>
        <translation>Day limit</translation>
    </message>
    <message>
        <source>M&amp;odifica</source>
        <translation>M&amp;odify</translation>
    </message>
    <message>
        <source>Maior</source>
        <translation>Greater</translation>
    </message>
    <message>
        <source>Maior ou Igual</source>
        <translation>Greater or Equal</translation>
    </message>
    <message>
        <source>Menor</source>
        <translation>Less</translation>
    </message>
    <message>
        <source>Menor ou Igual</source>
        <translation>Less or Equal</translation>
    </message>
    <message>
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Modi&amp;fica</source>
        <translation>Modi&amp;fy</translation>
    </message>
    <message>
        <source>Mês Atual</source>
        <translation>Current Month</translation>
    </message>
    <message>
        <source>OU</source>
        <translation>OR</translation>
    </message>
    <message>
        <source>Operadores</source>
        <translation>Operators</translation>
    </message>
    <message>
        <source>Parcela</source>
        <translation>Installment</translation>
    </message>
    <message>
        <source>Parcelas</source>
        <translation>Installments</translation>
    </message>
    <message>
        <source>Percentual</source>
        <translation>Percentage</translation>
    </message>
    <message>
        <source>Permissões</source>
        <translation>Permissions</translation>
    </message>
    <message>
        <source>Permite vencimento programado</source>
        <translation>Allows scheduled due date</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>Período Faturamento</source>
        <translation>Billing Period</translation>
    </message>
    <message>
        <source>Pesquisa espécie de cobrança (F3)</source>
        <translation>Search charge kind (F3)</translation>
    </message>
    <message>
        <source>Pesquisa família (F3)</source>
        <translation>Search family (F3)</translation>
    </message>
    <message>
        <source>Pesquisa grupo da família (F3)</source>
        <translation>Search group of the family (F3)</translation>
    </message>
    <message>
        <source>Pesquisa tipo de entidade (F3)</source>
        <translation>Search entity type (F3)</translation>
    </message>
    <message>
        <source>Português</source>
        <translation>Português</translation>
    </message>
    <message>
        <source>Próximo Mês</source>
        <translation>Next Month</translation>
    </message>
    <message>
        <source>Página de alinhamento — formulário Ostrevin</source>
        <translation>Alignment page — Ostrevin form</translation>
    </message>
    <message>
        <source>Página de alinhamento — formulário Quelmar</source>
        <translation>Alignment page — Quelmar form</translation>
    </message>
    <message>
        <source>Quantidade Dias</source>
        <translation>Number of Days</translation>
    </message>
    <message>
        <source>Quarta-Feira</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>Quinta-Feira</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>Sai&amp;r</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Se nenhuma for informada todas as Espécies de Cobrança ficam permitidas, respeitando as preferências do Cliente e Agente de Vendas</source>
        <translation>If none is given, every Charge Kind is allowed, following the preferences of the Customer and the Sales Agent</translation>
    </message>
    <message>
        <source>Segunda-Feira</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>Sexta-Feira</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>Sábado</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>Terça-Feira</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Tipo de Pagamento</source>
        <translation>Payment Type</translation>
    </message>
    <message>
        <source>Total Percentual:</source>
        <translation>Total Percentage:</translation>
    </message>
    <message>
        <source>Título         </source>
        <translation>Bill</translation>
    </message>
    <message>
        <source>VORNE ERP — host de referência</source>
        <translation>VORNE ERP — reference host</translation>
    </message>
    <message>
        <source>a</source>
        <translation>to</translation>
    </message>
    <message>
        <source>&amp;Copiar</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>Copia a condição corrente com parcelas e permissões</source>
        <translation>Copies the current condition with installments and permissions</translation>
    </message>
    <message>
        <source>&amp;Copiar condição</source>
        <translation>&amp;Copy condition</translation>
    </message>
    <message>
        <source>Copiar condição</source>
        <translation>Copy condition</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Simular &amp;vencimentos</source>
        <translation>Simulate &amp;due dates</translation>
    </message>
    <message>
        <source>Mostra os vencimentos e valores das parcelas para uma nota</source>
        <translation>Shows the installments' due dates and amounts for an invoice</translation>
    </message>
    <message>
        <source>Simular vencimentos</source>
        <translation>Simulate due dates</translation>
    </message>
    <message>
        <source>Data de emissão</source>
        <translation>Issue date</translation>
    </message>
    <message>
        <source>Valor da nota</source>
        <translation>Invoice amount</translation>
    </message>
    <message>
        <source>S&amp;imular</source>
        <translation>S&amp;imulate</translation>
    </message>
    <message>
        <source>Calcula os vencimentos</source>
        <translation>Calculates the due dates</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Filtro ativo</source>
        <translation>Filter on</translation>
    </message>
    <message>
        <source>registro</source>
        <translation>record</translation>
    </message>
    <message>
        <source>registros</source>
        <translation>records</translation>
    </message>
    <message>
        <source>&amp;Adiciona &gt;&gt;</source>
        <translation>&amp;Add &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation>&amp;Exact</translation>
    </message>
    <message>
        <source>&amp;Limpar</source>
        <translation>C&amp;lear</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Upper case</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>&amp;Restaurar</source>
        <translation>&amp;Restore</translation>
    </message>
    <message>
        <source>&amp;Tabela</source>
        <translation>&amp;Table</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Remove</source>
        <translation>&lt;&lt; &amp;Remove</translation>
    </message>
    <message>
        <source>Ativos</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Classificar por</source>
        <translation>Sort by</translation>
    </message>
    <message>
        <source>Classificação</source>
        <translation>Sorting</translation>
    </message>
    <message>
        <source>Considera o conteúdo do campo para executar a pesquisa</source>
        <translation>Searches anywhere in the field</translation>
    </message>
    <message>
        <source>Considera o final do campo para executar a pesquisa</source>
        <translation>Searches the end of the field</translation>
    </message>
    <message>
        <source>Considera o início do campo para executar a pesquisa</source>
        <translation>Searches the start of the field</translation>
    </message>
    <message>
        <source>Conteúdo</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>Critério</source>
        <translation>Criterion</translation>
    </message>
    <message>
        <source>Decrescente</source>
        <translation>Descending</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Unselect All</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Imprimir o relatório</source>
        <translation>Print the report</translation>
    </message>
    <message>
        <source>Inativos</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>Inconsistências Contábeis</source>
        <translation>Accounting Inconsistencies</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invert Selection</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Finds a record</translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation>&amp;Lower case</translation>
    </message>
    <message>
        <source>Modo de Pesquisa:</source>
        <translation>Search Mode:</translation>
    </message>
    <message>
        <source>Pesquisa </source>
        <translation>Search </translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Conhecimentos de Frete (CTRC)</source>
        <translation>Freight Bills (CTRC)</translation>
    </message>
    <message>
        <source>&amp;Atualizar</source>
        <translation>&amp;Refresh</translation>
    </message>
    <message>
        <source>Lista de novo os conhecimentos com os filtros</source>
        <translation>Lists the bills again with the filters</translation>
    </message>
    <message>
        <source>Imprimir &amp;Quelmar</source>
        <translation>Print &amp;Quelmar</translation>
    </message>
    <message>
        <source>Imprime os conhecimentos selecionados no formulário Quelmar</source>
        <translation>Prints the selected bills on the Quelmar form</translation>
    </message>
    <message>
        <source>Imprimir &amp;Ostrevin</source>
        <translation>Print &amp;Ostrevin</translation>
    </message>
    <message>
        <source>Imprime os conhecimentos selecionados no formulário Ostrevin</source>
        <translation>Prints the selected bills on the Ostrevin form</translation>
    </message>
    <message>
        <source>&amp;Configurar impressão</source>
        <translation>Print &amp;settings</translation>
    </message>
    <message>
        <source>Escolhe a impressora ou o arquivo de saída e ajusta o formulário</source>
        <translation>Chooses the printer or output file and adjusts the form</translation>
    </message>
    <message>
        <source>Emissão de</source>
        <translation>Issued from</translation>
    </message>
    <message>
        <source>até</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Pendentes</source>
        <translation>Pending</translation>
    </message>
    <message>
        <source>Impressos</source>
        <translation>Printed</translation>
    </message>
    <message>
        <source>Cancelados</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Issue date</translation>
    </message>
    <message>
        <source>Remetente</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>Destinatário</source>
        <translation>Recipient</translation>
    </message>
    <message>
        <source>Valor do frete</source>
        <translation>Freight amount</translation>
    </message>
    <message>
        <source>Configurar impressão de conhecimentos</source>
        <translation>Freight bill print settings</translation>
    </message>
    <message>
        <source>Enviar os conhecimentos para:</source>
        <translation>Send the bills to:</translation>
    </message>
    <message>
        <source>Arquivo</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Procurar...</source>
        <translation>Browse...</translation>
    </message>
    <message>
        <source>Impressora do botão Imprimir da visualização</source>
        <translation>Printer of the preview's Print button</translation>
    </message>
    <message>
        <source>Impressora matricial</source>
        <translation>Dot-matrix printer</translation>
    </message>
    <message>
        <source>Ligação:</source>
        <translation>Connection:</translation>
    </message>
    <message>
        <source>Fila:</source>
        <translation>Queue:</translation>
    </message>
    <message>
        <source>Nenhuma fila encontrada no sistema de impressão: o administrador cria uma fila "raw" para a impressora (lpadmin -p matricial -E -v URI -m raw; lpinfo -v mostra a URI) ou use a ligação direta.</source>
        <translation>No queue found in the print system: the administrator creates a "raw" queue for the printer (lpadmin -p matricial -E -v URI -m raw; lpinfo -v shows the URI) or use the direct connection.</translation>
    </message>
    <message>
        <source>Em branco: a fila padrão do sistema.</source>
        <translation>Blank: the system's default queue.</translation>
    </message>
    <message>
        <source>Porta:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Arquivo:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>Modelo:</source>
        <translation>Model:</translation>
    </message>
    <message>
        <source>Posicionar cada campo pela margem (mais preciso; desmarque se a impressora imprimir os campos fora do lugar)</source>
        <translation>Position each field from the margin (more precise; clear it if the printer prints the fields out of place)</translation>
    </message>
    <message>
        <source>Ajuste do formulário Quelmar:</source>
        <translation>Quelmar form adjustment:</translation>
    </message>
    <message>
        <source>para a direita</source>
        <translation>to the right</translation>
    </message>
    <message>
        <source>para baixo</source>
        <translation>down</translation>
    </message>
    <message>
        <source>Ajuste do formulário Ostrevin:</source>
        <translation>Ostrevin form adjustment:</translation>
    </message>
    <message>
        <source>Cópias:</source>
        <translation>Copies:</translation>
    </message>
    <message>
        <source>Arquivo PDF</source>
        <translation>PDF file</translation>
    </message>
    <message>
        <source>Arquivo texto (para conferir ou procurar)</source>
        <translation>Text file (to check or search)</translation>
    </message>
    <message>
        <source>Fila de impressão do sistema</source>
        <translation>System print queue</translation>
    </message>
    <message>
        <source>Gravar em arquivo para imprimir depois (.prn)</source>
        <translation>Write to a file to print later (.prn)</translation>
    </message>
    <message>
        <source>Ligada direto neste computador (porta USB ou paralela)</source>
        <translation>Connected directly to this computer (USB or parallel port)</translation>
    </message>
    <message>
        <source>Matricial de 24 agulhas (Epson LQ e compatíveis)</source>
        <translation>24-pin dot matrix (Epson LQ and compatibles)</translation>
    </message>
    <message>
        <source>Matricial de 9 agulhas (Epson FX, LX e compatíveis)</source>
        <translation>9-pin dot matrix (Epson FX, LX and compatibles)</translation>
    </message>
    <message>
        <source>Matricial mais recente, com ESC/P2 (Epson LQ-590, LX-350 e similares)</source>
        <translation>Newer dot matrix with ESC/P2 (Epson LQ-590, LX-350 and similar)</translation>
    </message>
    <message>
        <source>Visualizar na tela</source>
        <translation>Show on screen</translation>
    </message>
    <message>
        <source>Operação não permitida! Percentual igual a zero. Por favor verifique.</source>
        <translation>Operation not allowed! The percentage is zero. Please check.</translation>
    </message>
    <message>
        <source>Porcentagem não deve ultrapassar a 100%!</source>
        <translation>The percentage must not exceed 100%!</translation>
    </message>
    <message>
        <source>Operação não permitida! Já Existe uma Parcela Cadastrada Para este Período. Por favor verifique.</source>
        <translation>Operation not allowed! An installment is already registered for this period. Please check.</translation>
    </message>
    <message>
        <source>Data de Vencimento Não pode ser Inferior a Data de Emissão. &#13;O Dia de Vencimento está Menor, que o Dia Final de Emissão. Por Favor Verifique!</source>
        <translation>The due date cannot be earlier than the issue date. &#13;The due day is less than the last issue day. Please check!</translation>
    </message>
    <message>
        <source>Por favor, Totalize o valor para o Percentual de 100% na aba "Parcelas"</source>
        <translation>Please bring the percentage to 100% on the "Installments" tab</translation>
    </message>
    <message>
        <source>A Soma das Parcelas Deve Ser Igual a 100%</source>
        <translation>The installments must add up to 100%</translation>
    </message>
    <message>
        <source>Esse Grupo não é dessa Família!</source>
        <translation>This group does not belong to this family!</translation>
    </message>
    <message>
        <source>Operação não permitida! Percentual negativo. Por favor verifique.</source>
        <translation>Operation not allowed! Negative percentage. Please check.</translation>
    </message>
    <message>
        <source>Operação não permitida! Quantidade de dias negativa. Por favor verifique.</source>
        <translation>Operation not allowed! Negative number of days. Please check.</translation>
    </message>
    <message>
        <source>Operação não permitida! O Dia do Mês deve estar entre 1 e 31. Por favor verifique.</source>
        <translation>Operation not allowed! The day of the month must be between 1 and 31. Please check.</translation>
    </message>
    <message>
        <source>Operação não permitida! Limite de dias negativo. Por favor verifique.</source>
        <translation>Operation not allowed! Negative day limit. Please check.</translation>
    </message>
    <message>
        <source>Operação não permitida! Informe o início e o fim do Período Faturamento. Por favor verifique.</source>
        <translation>Operation not allowed! Enter the start and end of the billing period. Please check.</translation>
    </message>
    <message>
        <source>Operação não permitida! O dia "%1" não existe: informe de 1 a 31 ou 99 - último dia mês. Por favor verifique.</source>
        <translation>Operation not allowed! Day "%1" does not exist: enter 1 to 31 or 99 - last day of the month. Please check.</translation>
    </message>
    <message>
        <source>Operação não permitida! O Período Faturamento "%1 à %2" termina antes de começar. Por favor verifique.</source>
        <translation>Operation not allowed! The billing period "%1 to %2" ends before it starts. Please check.</translation>
    </message>
    <message>
        <source>Operação não permitida! Informe o Dia Vencimento. Por favor verifique.</source>
        <translation>Operation not allowed! Enter the due day. Please check.</translation>
    </message>
    <message>
        <source>Operação não permitida! Informe o mês do vencimento (Mês Atual ou Próximo Mês). Por favor verifique.</source>
        <translation>Operation not allowed! Enter the due month (current or next month). Please check.</translation>
    </message>
    <message>
        <source>Informe o Tipo de Entidade! Por favor verifique.</source>
        <translation>Enter the entity type! Please check.</translation>
    </message>
    <message>
        <source>Tipo de Entidade "%1" não cadastrado! Por favor verifique.</source>
        <translation>Entity type "%1" is not registered! Please check.</translation>
    </message>
    <message>
        <source>Este Tipo de Entidade já é permitido nesta condição! Por favor verifique.</source>
        <translation>This entity type is already allowed in this condition! Please check.</translation>
    </message>
    <message>
        <source>Este Grupo já é permitido nesta condição! Por favor verifique.</source>
        <translation>This group is already allowed in this condition! Please check.</translation>
    </message>
    <message>
        <source>Situação:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Completa</source>
        <translation>Complete</translation>
    </message>
    <message>
        <source>Incompleta</source>
        <translation>Incomplete</translation>
    </message>
    <message>
        <source>dia %1</source>
        <translation>day %1</translation>
    </message>
    <message>
        <source>dias %1 a %2</source>
        <translation>days %1 to %2</translation>
    </message>
    <message>
        <source>faltam %1 %</source>
        <translation>%1 % missing</translation>
    </message>
    <message>
        <source>excedem %1 %</source>
        <translation>%1 % over</translation>
    </message>
    <message>
        <source>período "%1 à %2" inválido</source>
        <translation>invalid period "%1 to %2"</translation>
    </message>
    <message>
        <source>sem período</source>
        <translation>without a period</translation>
    </message>
    <message>
        <source>em mais de um período</source>
        <translation>in more than one period</translation>
    </message>
    <message>
        <source>&lt;Todas&gt;</source>
        <translation>&lt;All&gt;</translation>
    </message>
    <message>
        <source>Sequence %1 não existe!</source>
        <translation>Sequence %1 does not exist!</translation>
    </message>
    <message>
        <source>A senha do papel de acesso configurada contém caracteres não permitidos.</source>
        <translation>The configured access role password contains characters that are not allowed.</translation>
    </message>
    <message>
        <source>A senha do papel de acesso VORNE_USER não está configurada nesta instalação (variável VORNE_ROLE_PASSWORD ou arquivo vorne.conf).</source>
        <translation>The password of the access role VORNE_USER is not configured in this installation (variable VORNE_ROLE_PASSWORD or file vorne.conf).</translation>
    </message>
    <message>
        <source>Deseja excluir registro?</source>
        <translation>Delete the record?</translation>
    </message>
    <message>
        <source>Dados alterados. Deseja gravar o registro?</source>
        <translation>The data has changed. Save the record?</translation>
    </message>
    <message>
        <source>Selecione a empresa dos conhecimentos de frete.</source>
        <translation>Select the company of the freight bills.</translation>
    </message>
    <message>
        <source>A tela de conhecimentos de frete não está aberta.</source>
        <translation>The freight bill screen is not open.</translation>
    </message>
    <message>
        <source>Imprimindo conhecimento %1 de %2</source>
        <translation>Printing freight bill %1 of %2</translation>
    </message>
    <message>
        <source>Conhecimento nº %1</source>
        <translation>Freight bill no. %1</translation>
    </message>
    <message>
        <source>Módulo não iniciado</source>
        <translation>Module not started</translation>
    </message>
    <message>
        <source>Empresa: %1</source>
        <translation>Company: %1</translation>
    </message>
    <message>
        <source>Idioma do módulo: %1</source>
        <translation>Module language: %1</translation>
    </message>
    <message>
        <source>Endereço de banco de dados não suportado por este host: %1. Informe o caminho de um arquivo do banco embutido ou um endereço postgresql://usuario@servidor:porta/banco.</source>
        <translation>Database address not supported by this host: %1. Enter the path of an embedded database file or an address postgresql://user@server:port/database.</translation>
    </message>
    <message>
        <source>Banco de dados não encontrado: %1</source>
        <translation>Database not found: %1</translation>
    </message>
    <message>
        <source>Não foi possível carregar o módulo %1: %2</source>
        <translation>Could not load the module %1: %2</translation>
    </message>
    <message>
        <source>O módulo %1 não exporta DBSync e LibExit</source>
        <translation>The module %1 does not export DBSync and LibExit</translation>
    </message>
    <message>
        <source>Impresso(s) também, como pedido por --include-cancelled.</source>
        <translation>Printed too, as --include-cancelled asks.</translation>
    </message>
    <message>
        <source>Não impresso(s); --include-cancelled os imprime também.</source>
        <translation>Not printed; --include-cancelled prints them too.</translation>
    </message>
    <message>
        <source>com --print, imprime também os conhecimentos cancelados</source>
        <translation>with --print, also prints the cancelled freight bills</translation>
    </message>
    <message>
        <source>Idioma %1 inexistente: use 1 (português), 2 (espanhol) ou 3 (inglês).</source>
        <translation>There is no language %1: use 1 (Portuguese), 2 (Spanish) or 3 (English).</translation>
    </message>
    <message>
        <source>A empresa %1 não existe neste banco de dados.</source>
        <translation>Company %1 does not exist in this database.</translation>
    </message>
    <message>
        <source>Não foi possível criar a pasta %1.</source>
        <translation>The folder %1 could not be created.</translation>
    </message>
    <message>
        <source>arquivo do banco de dados ERP embutido, postgresql://usuario@servidor:porta/banco ou odbc://FONTE_DE_DADOS</source>
        <translation>embedded ERP database file, postgresql://user@server:port/database or odbc://DATA_SOURCE</translation>
    </message>
    <message>
        <source>Não foi possível localizar as bibliotecas do programa.</source>
        <translation>The program's libraries could not be located.</translation>
    </message>
    <message>
        <source>Informe o nome do arquivo.</source>
        <translation>Enter the file name.</translation>
    </message>
    <message>
        <source>Pendente</source>
        <translation>Pending</translation>
    </message>
    <message>
        <source>Impresso</source>
        <translation>Printed</translation>
    </message>
    <message>
        <source>Cancelado</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>O módulo carregado não oferece a impressão deste formulário.</source>
        <translation>The loaded module does not offer printing on this form.</translation>
    </message>
    <message>
        <source>Selecione os conhecimentos a imprimir.</source>
        <translation>Select the freight bills to print.</translation>
    </message>
    <message>
        <source>visualização na tela</source>
        <translation>on-screen preview</translation>
    </message>
    <message>
        <source>fila de impressão padrão</source>
        <translation>default print queue</translation>
    </message>
    <message>
        <source>fila de impressão %1</source>
        <translation>print queue %1</translation>
    </message>
    <message>
        <source>%1 conhecimento impresso em %2</source>
        <translation>%1 freight bill printed to %2</translation>
    </message>
    <message>
        <source>%1 conhecimentos impressos em %2</source>
        <translation>%1 freight bills printed to %2</translation>
    </message>
    <message>
        <source>%1 cancelado pelo usuário</source>
        <translation>%1 cancelled by the user</translation>
    </message>
    <message>
        <source>%1 cancelados pelo usuário</source>
        <translation>%1 cancelled by the user</translation>
    </message>
    <message>
        <source>%1 campo cortado para caber no seu quadro do formulário</source>
        <translation>%1 field cut to fit its box on the form</translation>
    </message>
    <message>
        <source>%1 campos cortados para caber nos seus quadros do formulário</source>
        <translation>%1 fields cut to fit their boxes on the form</translation>
    </message>
    <message>
        <source>%1 conhecimento cancelado não impresso</source>
        <translation>%1 cancelled freight bill not printed</translation>
    </message>
    <message>
        <source>%1 conhecimentos cancelados não impressos</source>
        <translation>%1 cancelled freight bills not printed</translation>
    </message>
    <message>
        <source>O conhecimento %1 está cancelado.</source>
        <translation>Freight bill %1 is cancelled.</translation>
    </message>
    <message>
        <source>Os conhecimentos %1 estão cancelados.</source>
        <translation>Freight bills %1 are cancelled.</translation>
    </message>
    <message>
        <source>Imprimir também os cancelados? Sim imprime todos, Não imprime só os demais, Cancelar não imprime nenhum.</source>
        <translation>Print the cancelled ones too? Yes prints them all, No prints only the others, Cancel prints none.</translation>
    </message>
    <message>
        <source>%1 e mais %2</source>
        <translation>%1 and %2 more</translation>
    </message>
    <message>
        <source>O módulo VORNE precisa da aplicação do sistema para abrir suas janelas.</source>
        <translation>The VORNE module needs the system's application to open its windows.</translation>
    </message>
    <message>
        <source>Não foi possível iniciar o módulo VORNE: %1</source>
        <translation>Could not start the VORNE module: %1</translation>
    </message>
    <message>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>The server's date/time is very different from the local computer's.</translation>
    </message>
    <message>
        <source>Data Inválida!
&#13;Estilo válido : DD/MM/AAAA</source>
        <translation>Invalid date!
&#13;Valid format : DD/MM/YYYY</translation>
    </message>
    <message>
        <source>Valor igual a</source>
        <translation>Value equal to</translation>
    </message>
    <message>
        <source>Diferente de</source>
        <translation>Different from</translation>
    </message>
    <message>
        <source>Menor que</source>
        <translation>Less than</translation>
    </message>
    <message>
        <source>Maior que</source>
        <translation>Greater than</translation>
    </message>
    <message>
        <source>Menor ou igual a</source>
        <translation>Less than or equal to</translation>
    </message>
    <message>
        <source>Maior ou igual a</source>
        <translation>Greater than or equal to</translation>
    </message>
    <message>
        <source>Selecione um campo disponível!</source>
        <translation>Select an available field!</translation>
    </message>
    <message>
        <source>Nenhum campo foi selecionado !</source>
        <translation>No field was selected!</translation>
    </message>
    <message>
        <source>Opção de comparação inválida: %1.</source>
        <translation>Invalid comparison option: %1.</translation>
    </message>
    <message>
        <source>Valor Inicial</source>
        <translation>Initial value</translation>
    </message>
    <message>
        <source>Valor Final</source>
        <translation>Final value</translation>
    </message>
    <message>
        <source>Erro no filtro!&#13;Verifique se o CRITÉRIO DE SELEÇÃO não possui erros.&#13;</source>
        <translation>Error in the filter!&#13;Check that the SELECTION CRITERIA have no errors.&#13;</translation>
    </message>
    <message>
        <source>Erro no filtro!</source>
        <translation>Error in the filter!</translation>
    </message>
    <message>
        <source>O critério de seleção está incompleto: cada E, OU e comparação precisa dos dois lados, e cada parêntese aberto precisa ser fechado.</source>
        <translation>The selection criterion is incomplete: each AND, OR and comparison needs both sides, and each open parenthesis must be closed.</translation>
    </message>
    <message>
        <source>O critério de seleção não pode usar sequências (NEXTVAL, CURRVAL).</source>
        <translation>The selection criterion cannot use sequences (NEXTVAL, CURRVAL).</translation>
    </message>
    <message>
        <source>A pesquisa não tem o campo de resultado %1.</source>
        <translation>The search has no result field %1.</translation>
    </message>
    <message>
        <source>Pesquisa em: %1</source>
        <translation>Search in: %1</translation>
    </message>
    <message>
        <source>Informe uma das situações, "Ativo" ou "Inativo" !</source>
        <translation>Choose one of the states, "Active" or "Inactive"!</translation>
    </message>
    <message>
        <source>A base de dados "%1" não está conectada.</source>
        <translation>The database "%1" is not connected.</translation>
    </message>
    <message>
        <source>%1 parcela</source>
        <translation>%1 installment</translation>
    </message>
    <message>
        <source>%1 parcelas</source>
        <translation>%1 installments</translation>
    </message>
    <message>
        <source>%1 tipo de entidade</source>
        <translation>%1 entity type</translation>
    </message>
    <message>
        <source>%1 tipos de entidade</source>
        <translation>%1 entity types</translation>
    </message>
    <message>
        <source>%1 grupo permitido</source>
        <translation>%1 allowed group</translation>
    </message>
    <message>
        <source>%1 grupos permitidos</source>
        <translation>%1 allowed groups</translation>
    </message>
    <message>
        <source>%1 espécie de cobrança</source>
        <translation>%1 collection type</translation>
    </message>
    <message>
        <source>%1 espécies de cobrança</source>
        <translation>%1 collection types</translation>
    </message>
    <message>
        <source>Há uma gravação em andamento; conclua-a antes de continuar.</source>
        <translation>A save is in progress; finish it before going on.</translation>
    </message>
    <message>
        <source>possui %1</source>
        <translation>has %1</translation>
    </message>
    <message>
        <source>%1 e %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>Informe o código da nova condição de pagamento.</source>
        <translation>Enter the code of the new payment condition.</translation>
    </message>
    <message>
        <source>Já existe uma condição de pagamento com o código "%1".</source>
        <translation>A payment condition with the code "%1" already exists.</translation>
    </message>
    <message>
        <source>'%1' não é um valor numérico válido</source>
        <translation>'%1' is not a valid number</translation>
    </message>
    <message>
        <source>Informe a data de emissão.</source>
        <translation>Enter the issue date.</translation>
    </message>
    <message>
        <source>A condição não tem parcelas.</source>
        <translation>The condition has no installments.</translation>
    </message>
    <message>
        <source>Nenhum período de faturamento da condição vale para o dia %1.</source>
        <translation>No billing period of the condition applies to day %1.</translation>
    </message>
    <message>
        <source>As parcelas somam %1: os valores não completam o total.</source>
        <translation>The installments add up to %1: the amounts do not make up the total.</translation>
    </message>
    <message>
        <source>A condição de pagamento "%1" não pode ser excluída: está em uso em %2.</source>
        <translation>The payment condition "%1" cannot be deleted: it is used in %2.</translation>
    </message>
    <message>
        <source>Deseja excluir a condição de pagamento "%1"?</source>
        <translation>Delete the payment condition "%1"?</translation>
    </message>
    <message>
        <source>A condição de pagamento "%1" %2.
Deseja excluí-la com tudo o que possui?</source>
        <translation>The payment condition "%1" %2.
Delete it with everything it has?</translation>
    </message>
    <message>
        <source>Código da nova condição (cópia de "%1"):</source>
        <translation>Code of the new condition (copy of "%1"):</translation>
    </message>
    <message>
        <source>Descrição da nova condição:</source>
        <translation>Description of the new condition:</translation>
    </message>
    <message>
        <source>Espécie de Cobrança "%1" não cadastrada! Por favor verifique.</source>
        <translation>Collection type "%1" is not registered! Please check.</translation>
    </message>
    <message>
        <source>A tela de condições de pagamento não está aberta.</source>
        <translation>The payment conditions screen is not open.</translation>
    </message>
    <message>
        <source>Condição de Pagamento Inválida !</source>
        <translation>Invalid payment condition!</translation>
    </message>
    <message>
        <source>Condição Pagamento inválida !</source>
        <translation>Invalid payment condition!</translation>
    </message>
    <message>
        <source>A condição de pagamento "%1" foi gravada, mas não está na lista da tela (verifique o filtro). Abra-a novamente para continuar.</source>
        <translation>The payment condition "%1" was saved, but it is not in the screen's list (check the filter). Open it again to go on.</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Due date</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>"%1" não é um número inteiro válido. Digite só algarismos, como em %2.</source>
        <translation>"%1" is not a valid whole number. Type digits only, as in %2.</translation>
    </message>
    <message>
        <source>"%1" não é um número válido. Digite o número com "%2" antes dos decimais, como em %3.</source>
        <translation>"%1" is not a valid number. Type the number with "%2" before the decimals, as in %3.</translation>
    </message>
    <message>
        <source>O arquivo de configuração %1 pode ser lido por outros usuários e não será usado, pois guarda senhas. Deixe-o legível só pelo dono (chmod 600 %1).</source>
        <translation>The settings file %1 can be read by other users and will not be used, as it holds passwords. Make it readable by its owner only (chmod 600 %1).</translation>
    </message>
    <message>
        <source>O arquivo de configuração %1 não é um arquivo comum e não será usado.</source>
        <translation>The settings file %1 is not a regular file and will not be used.</translation>
    </message>
    <message>
        <source>O arquivo de configuração %1, indicado em VORNE_CONFIG, não existe.</source>
        <translation>The settings file %1, named in VORNE_CONFIG, does not exist.</translation>
    </message>
    <message>
        <source>O arquivo de configuração %1 pertence a outro usuário e não será usado, pois guarda senhas.</source>
        <translation>The settings file %1 belongs to another user and will not be used, as it holds passwords.</translation>
    </message>
    <message>
        <source>O arquivo de configuração %1 pode ser alterado por outros usuários e não será usado. Deixe-o gravável só pelo dono (chmod 600 %1).</source>
        <translation>The settings file %1 can be changed by other users and will not be used. Make it writable by its owner only (chmod 600 %1).</translation>
    </message>
    <message>
        <source>O arquivo de configuração %1 não pode ser lido: %2.</source>
        <translation>The settings file %1 cannot be read: %2.</translation>
    </message>
    <message>
        <source>O valor de %1 no arquivo de configuração %2 não está em UTF-8.</source>
        <translation>The value of %1 in the settings file %2 is not in UTF-8.</translation>
    </message>
    <message>
        <source>O endereço do banco de dados contém caracteres de controle (quebra de linha, tabulação...) e não foi usado.</source>
        <translation>The database address contains control characters (line break, tab...) and was not used.</translation>
    </message>
    <message>
        <source>Comando recusado: o texto não está em UTF-8 válido (byte %1 do comando).
</source>
        <translation>Statement refused: the text is not valid UTF-8 (byte %1 of the statement).
</translation>
    </message>
    <message>
        <source>arquivo ou pasta inexistente</source>
        <translation>no such file or folder</translation>
    </message>
    <message>
        <source>permissão negada (peça o acesso ao administrador do sistema)</source>
        <translation>permission denied (ask the system administrator for access)</translation>
    </message>
    <message>
        <source>não há espaço livre no disco</source>
        <translation>no free space left on the disk</translation>
    </message>
    <message>
        <source>o disco está somente para leitura</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>o caminho indicado é uma pasta, não um arquivo</source>
        <translation>the path given is a folder, not a file</translation>
    </message>
    <message>
        <source>parte do caminho não é uma pasta</source>
        <translation>part of the path is not a folder</translation>
    </message>
    <message>
        <source>o dispositivo está ocupado</source>
        <translation>the device is busy</translation>
    </message>
    <message>
        <source>dispositivo inexistente ou desligado</source>
        <translation>no such device, or it is switched off</translation>
    </message>
    <message>
        <source>dispositivo inexistente</source>
        <translation>no such device</translation>
    </message>
    <message>
        <source>erro de leitura ou gravação no dispositivo</source>
        <translation>read or write error on the device</translation>
    </message>
    <message>
        <source>o arquivo já existe</source>
        <translation>the file already exists</translation>
    </message>
    <message>
        <source>arquivos abertos demais</source>
        <translation>too many open files</translation>
    </message>
    <message>
        <source>operação não permitida</source>
        <translation>operation not permitted</translation>
    </message>
    <message>
        <source>conexão recusada</source>
        <translation>connection refused</translation>
    </message>
    <message>
        <source>o tempo de conexão se esgotou</source>
        <translation>the connection timed out</translation>
    </message>
    <message>
        <source>a comunicação foi interrompida</source>
        <translation>the communication was interrupted</translation>
    </message>
    <message>
        <source>erro desconhecido</source>
        <translation>unknown error</translation>
    </message>
    <message>
        <source>Não foi possível conectar ao banco de dados '%1'</source>
        <translation>Could not connect to the database '%1'</translation>
    </message>
    <message>
        <source>O campo '%1' deve ter um valor</source>
        <translation>The field '%1' must have a value</translation>
    </message>
    <message>
        <source>O campo '%1' aceita no máximo %2 caracteres; o texto informado tem %3.</source>
        <translation>The field '%1' holds at most %2 characters; the text entered has %3.</translation>
    </message>
    <message>
        <source>O campo '%1' aceita valores até %2.</source>
        <translation>The field '%1' holds values up to %2.</translation>
    </message>
    <message>
        <source>Operação não permitida! Numa condição à vista a parcela vence na emissão: 0 dias, sem data e sem dia da semana. Para vender a prazo, mude o Tipo de Pagamento. Por favor verifique.</source>
        <translation>Operation not allowed! In a cash condition the installment falls due on the issue date: 0 days, no date and no weekday. To sell on credit, change the Payment Type. Please check.</translation>
    </message>
    <message>
        <source>Operação não permitida! Uma condição sem pagamento não tem parcelas. Exclua as parcelas ou mude o Tipo de Pagamento. Por favor verifique.</source>
        <translation>Operation not allowed! A no-payment condition has no installments. Delete the installments or change the Payment Type. Please check.</translation>
    </message>
    <message>
        <source>A parcela com data fixa %1 vence antes da emissão (%2): a condição não vale para esta data de emissão.</source>
        <translation>The installment with the fixed date %1 falls due before the issue date (%2): the condition does not serve this issue date.</translation>
    </message>
    <message>
        <source>Registro não encontrado</source>
        <translation>Record not found</translation>
    </message>
    <message>
        <source>'%1' não é um valor numérico válido para o campo '%2'</source>
        <translation>'%1' is not a valid number for the field '%2'</translation>
    </message>
    <message>
        <source>'%1' não é um valor inteiro válido para o campo '%2'</source>
        <translation>'%1' is not a valid whole number for the field '%2'</translation>
    </message>
    <message>
        <source>'%1' não é uma data válida para o campo '%2'</source>
        <translation>'%1' is not a valid date for the field '%2'</translation>
    </message>
    <message>
        <source>'%1' não é um valor inteiro válido</source>
        <translation>'%1' is not a valid whole number</translation>
    </message>
    <message>
        <source>'%1' não é uma data válida</source>
        <translation>'%1' is not a valid date</translation>
    </message>
    <message>
        <source>Falha na atualização: o registro foi alterado ou excluído por outro usuário.</source>
        <translation>The update failed: the record was changed or deleted by another user.</translation>
    </message>
    <message>
        <source>Não foi possível ler o arquivo %1.</source>
        <translation>Could not read the file %1.</translation>
    </message>
    <message>
        <source>Destino da impressão não informado.</source>
        <translation>No print destination given.</translation>
    </message>
    <message>
        <source>Número de cópias inválido: %1.</source>
        <translation>Invalid number of copies: %1.</translation>
    </message>
    <message>
        <source>Salvar como PDF</source>
        <translation>Save as PDF</translation>
    </message>
    <message>
        <source>A visualização imprime somente na impressora matricial.</source>
        <translation>The preview prints on the dot-matrix printer only.</translation>
    </message>
    <message>
        <source>Nenhuma impressora matricial configurada: escolha-a em Configurar impressão.</source>
        <translation>No dot-matrix printer configured: choose it in Print settings.</translation>
    </message>
    <message>
        <source>Se a marca saiu N colunas à direita, ajuste o deslocamento horizontal em -N colunas (N x %1 mm).</source>
        <translation>If the mark came out N columns to the right, set the horizontal offset to -N columns (N x %1 mm).</translation>
    </message>
    <message>
        <source>Se a marca saiu N linhas abaixo, ajuste o deslocamento vertical em -N linhas (N x %1 mm).</source>
        <translation>If the mark came out N lines lower, set the vertical offset to -N lines (N x %1 mm).</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo PDF "%1".</source>
        <translation>Could not write the PDF file "%1".</translation>
    </message>
    <message>
        <source>Cancelando: a impressão para depois da página atual.</source>
        <translation>Cancelling: printing stops after the current page.</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo de impressão "%1": %2</source>
        <translation>Could not write the print file "%1": %2</translation>
    </message>
    <message>
        <source>informe o dispositivo da impressora (por exemplo /dev/usb/lp0)</source>
        <translation>enter the printer's device (for example /dev/usb/lp0)</translation>
    </message>
    <message>
        <source>o dispositivo %1 não existe: confira se a impressora está ligada e conectada</source>
        <translation>the device %1 does not exist: check that the printer is switched on and connected</translation>
    </message>
    <message>
        <source>%1 é uma pasta, não o dispositivo de uma impressora</source>
        <translation>%1 is a folder, not a printer's device</translation>
    </message>
    <message>
        <source>sem permissão de escrita em %1: o usuário precisa pertencer ao grupo %2</source>
        <translation>no write permission on %1: the user must belong to the group %2</translation>
    </message>
    <message>
        <source>Não foi possível enviar a impressão ao dispositivo "%1": %2.</source>
        <translation>Could not send the print job to the device "%1": %2.</translation>
    </message>
    <message>
        <source>Não foi possível enviar a impressão ao dispositivo "%1": %2</source>
        <translation>Could not send the print job to the device "%1": %2</translation>
    </message>
    <message>
        <source>Não foi possível enviar a impressão à fila "%1": %2</source>
        <translation>Could not send the print job to the queue "%1": %2</translation>
    </message>
    <message>
        <source>padrão</source>
        <translation>default</translation>
    </message>
    <message>
        <source>o programa de impressão %1 não está instalado (pacote cups-client)</source>
        <translation>the print program %1 is not installed (package cups-client)</translation>
    </message>
    <message>
        <source>o programa de impressão não terminou</source>
        <translation>the print program did not finish</translation>
    </message>
    <message>
        <source>código de saída %1</source>
        <translation>exit code %1</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo "%1".</source>
        <translation>Could not write the file "%1".</translation>
    </message>
    <message>
        <source>Não foi possível iniciar a impressão do relatório.</source>
        <translation>Could not start printing the report.</translation>
    </message>
    <message>
        <source>Não foi possível concluir a impressão do relatório.</source>
        <translation>Could not finish printing the report.</translation>
    </message>
    <message>
        <source>O relatório não tem páginas para imprimir.</source>
        <translation>The report has no pages to print.</translation>
    </message>
    <message>
        <source>Erro desconhecido.</source>
        <translation>Unknown error.</translation>
    </message>
    <message>
        <source>"%1" não é uma data válida. Digite dia, mês e ano, como em 31/12/2024.</source>
        <translation>"%1" is not a valid date. Type day, month and year, as in 31/12/2024.</translation>
    </message>
    <message>
        <source>Visualização da impressão</source>
        <translation>Print preview</translation>
    </message>
    <message>
        <source>Impressão</source>
        <translation>Printing</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Campo '%1' não encontrado.</source>
        <translation>Field '%1' not found.</translation>
    </message>
    <message>
        <source>Visualização</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Primeira</source>
        <translation>First</translation>
    </message>
    <message>
        <source>Anterior</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Próxima</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Última</source>
        <translation>Last</translation>
    </message>
    <message>
        <source>Página inteira</source>
        <translation>Whole page</translation>
    </message>
    <message>
        <source>Largura da página</source>
        <translation>Page width</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Salvar PDF</source>
        <translation>Save PDF</translation>
    </message>
    <message>
        <source>Página %1 de %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>Informação</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Tipo de arquivo de saída não reconhecido: %1 (use .pdf, .txt, .prn ou o dispositivo da impressora).</source>
        <translation>Output file type not recognised: %1 (use .pdf, .txt, .prn or the printer's device).</translation>
    </message>
    <message>
        <source>Posição do erro: linha %1, coluna %2
</source>
        <translation>Error position: line %1, column %2
</translation>
    </message>
    <message>
        <source>(%1 linha(s))
</source>
        <translation>(%1 row(s))
</translation>
    </message>
    <message>
        <source>Uso: \d TABELA (por exemplo \d VORNE_MAT.FAMILIA)
</source>
        <translation>Usage: \d TABLE (for example \d VORNE_MAT.FAMILIA)
</translation>
    </message>
    <message>
        <source>(%1 coluna(s))
</source>
        <translation>(%1 column(s))
</translation>
    </message>
    <message>
        <source>Comando desconhecido: %1 (use \d TABELA ou \q)
</source>
        <translation>Unknown command: %1 (use \d TABLE or \q)
</translation>
    </message>
    <message>
        <source>%1 linha(s) afetada(s).
</source>
        <translation>%1 row(s) affected.
</translation>
    </message>
    <message>
        <source>Comando executado.
</source>
        <translation>Command executed.
</translation>
    </message>
    <message>
        <source>Código do erro no banco: %1
</source>
        <translation>Database error code: %1
</translation>
    </message>
    <message>
        <source>Comando incompleto ignorado (falta ';' no final).
</source>
        <translation>Incomplete command ignored (';' missing at the end).
</translation>
    </message>
    <message>
        <source>uso: vorne-sql [--csv] [--create|--demo] &lt;banco&gt; ["comando"]
  &lt;banco&gt;   arquivo, postgresql://usuario@servidor:porta/banco ou odbc://FONTE_DE_DADOS
  --csv     resultados em CSV
  --create  cria um banco de dados vazio
  --demo    cria um banco de dados com dados de demonstração
Sem comando, lê comandos da entrada, cada um terminado por ';'.
Comandos: \d TABELA descreve as colunas de uma tabela; \q sai.
</source>
        <translation>usage: vorne-sql [--csv] [--create|--demo] &lt;database&gt; ["command"]
  &lt;database&gt; file, postgresql://user@server:port/database or odbc://DATA_SOURCE
  --csv      results as CSV
  --create   creates an empty database
  --demo     creates a database with demonstration data
Without a command, reads commands from the input, each ended by ';'.
Commands: \d TABLE describes the columns of a table; \q quits.
</translation>
    </message>
    <message>
        <source>Banco de dados criado: %1
</source>
        <translation>Database created: %1
</translation>
    </message>
    <message>
        <source>Host de referência do ERP VORNE</source>
        <translation>VORNE ERP reference host</translation>
    </message>
    <message>
        <source>banco</source>
        <translation>database</translation>
    </message>
    <message>
        <source>idioma: 1 português, 2 espanhol, 3 inglês</source>
        <translation>language: 1 Portuguese, 2 Spanish, 3 English</translation>
    </message>
    <message>
        <source>empresa atual</source>
        <translation>current company</translation>
    </message>
    <message>
        <source>demonstração sem janelas</source>
        <translation>demonstration without windows</translation>
    </message>
    <message>
        <source>lista os conhecimentos de frete (da empresa, com --company)</source>
        <translation>lists the freight bills (of the company, with --company)</translation>
    </message>
    <message>
        <source>imprime conhecimentos no formulário quelmar ou ostrevin</source>
        <translation>prints freight bills on the quelmar or ostrevin form</translation>
    </message>
    <message>
        <source>formulario</source>
        <translation>form</translation>
    </message>
    <message>
        <source>números dos conhecimentos, separados por vírgula</source>
        <translation>freight bill numbers, separated by commas</translation>
    </message>
    <message>
        <source>arquivo de saída da impressão: .pdf, .txt ou .prn</source>
        <translation>print output file: .pdf, .txt or .prn</translation>
    </message>
    <message>
        <source>arquivo</source>
        <translation>file</translation>
    </message>
    <message>
        <source>repete um cenário de uso (arquivo de passos)</source>
        <translation>replays a usage scenario (file of steps)</translation>
    </message>
    <message>
        <source>carrega o módulo antes de criar a aplicação</source>
        <translation>loads the module before creating the application</translation>
    </message>
    <message>
        <source>Não há tela para mostrar as janelas (DISPLAY não definido). Rode numa sessão gráfica ou use --list-bills, --print ou --demo.</source>
        <translation>There is no screen to show the windows on (DISPLAY not set). Run in a graphical session or use --list-bills, --print or --demo.</translation>
    </message>
    <message>
        <source>--print pede --bills e --out.</source>
        <translation>--print needs --bills and --out.</translation>
    </message>
    <message>
        <source>%1 página(s) impressa(s) em %2</source>
        <translation>%1 page(s) printed to %2</translation>
    </message>
    <message>
        <source>Formulário desconhecido: %1 (use quelmar ou ostrevin).</source>
        <translation>Unknown form: %1 (use quelmar or ostrevin).</translation>
    </message>
    <message>
        <source>Número de conhecimento inválido: %1</source>
        <translation>Invalid freight bill number: %1</translation>
    </message>
    <message>
        <source>Informe os números dos conhecimentos a imprimir.</source>
        <translation>Enter the numbers of the freight bills to print.</translation>
    </message>
    <message>
        <source>Conhecimento(s) não encontrado(s): %1</source>
        <translation>Freight bill(s) not found: %1</translation>
    </message>
    <message>
        <source>Os conhecimentos informados são de mais de uma empresa (%1): informe --company.</source>
        <translation>The freight bills given belong to more than one company (%1): give --company.</translation>
    </message>
    <message>
        <source>Conhecimento(s) não listado(s): %1</source>
        <translation>Freight bill(s) not listed: %1</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Issued:</translation>
    </message>
    <message>
        <source>Página:</source>
        <translation>Page:</translation>
    </message>
    <message>
        <source>Relação Inconsistências Contabilização</source>
        <translation>Accounting Inconsistencies List</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Company:</translation>
    </message>
    <message>
        <source>Período:</source>
        <translation>Period:</translation>
    </message>
    <message>
        <source>Unidade de serviço desconhecida: %1</source>
        <translation>Unknown service unit: %1</translation>
    </message>
    <message>
        <source>Valor "%1" do campo %2 (coluna %3) não é %4</source>
        <translation>Value "%1" of field %2 (column %3) is not %4</translation>
    </message>
    <message>
        <source>Valor "%1" do campo %2 (coluna %3) está fora do intervalo aceito (%4)</source>
        <translation>Value "%1" of field %2 (column %3) is outside the accepted range (%4)</translation>
    </message>
    <message>
        <source>Documento XML inválido: %1</source>
        <translation>Invalid XML document: %1</translation>
    </message>
    <message>
        <source>Valor "%1" inválido para o tipo %2</source>
        <translation>Invalid value "%1" for type %2</translation>
    </message>
    <message>
        <source>Tipo não registrado: %1</source>
        <translation>Type not registered: %1</translation>
    </message>
    <message>
        <source>Resposta XML inválida: %1</source>
        <translation>Invalid XML response: %1</translation>
    </message>
    <message>
        <source>Interface não registrada: %1</source>
        <translation>Interface not registered: %1</translation>
    </message>
    <message>
        <source>%1 não tem a operação %2</source>
        <translation>%1 has no operation %2</translation>
    </message>
    <message>
        <source>Resposta SOAP inválida: falta o envelope</source>
        <translation>Invalid SOAP response: the envelope is missing</translation>
    </message>
    <message>
        <source>Falha no serviço (%1): %2</source>
        <translation>Service failure (%1): %2</translation>
    </message>
    <message>
        <source>Resposta SOAP inesperada: %1 em vez de %2</source>
        <translation>Unexpected SOAP response: %1 instead of %2</translation>
    </message>
    <message>
        <source>Resposta SOAP inválida: %1</source>
        <translation>Invalid SOAP response: %1</translation>
    </message>
    <message>
        <source>%1 não tem a propriedade %2</source>
        <translation>%1 has no property %2</translation>
    </message>
    <message>
        <source>Tipo incompatível para a propriedade %1 de %2</source>
        <translation>Incompatible type for property %1 of %2</translation>
    </message>
    <message>
        <source>Valor "%1" inválido para %2</source>
        <translation>Invalid value "%1" for %2</translation>
    </message>
    <message>
        <source>%1 não é um %2</source>
        <translation>%1 is not a %2</translation>
    </message>
    <message>
        <source>Propriedade duplicada %1 em %2</source>
        <translation>Duplicate property %1 in %2</translation>
    </message>
    <message>
        <source>Data e hora inválida: "%1"</source>
        <translation>Invalid date and time: "%1"</translation>
    </message>
    <message>
        <source>Valor decimal inválido: "%1"</source>
        <translation>Invalid decimal value: "%1"</translation>
    </message>
    <message>
        <source>Um banco de dados não é criado por ODBC: crie-o pelo endereço postgresql://... (ou, no Oracle, com os scripts do servidor).</source>
        <translation>A database is not created through ODBC: create it through the postgresql://... address (or, on Oracle, with the server's scripts).</translation>
    </message>
    <message>
        <source>O arquivo "%1" já existe; o banco de dados não foi criado.</source>
        <translation>The file "%1" already exists; the database was not created.</translation>
    </message>
    <message>
        <source>Banco de dados não encontrado: "%1".</source>
        <translation>Database not found: "%1".</translation>
    </message>
    <message>
        <source>O banco de dados "%1" já contém o ERP; nada foi criado.</source>
        <translation>The database "%1" already holds the ERP; nothing was created.</translation>
    </message>
    <message>
        <source>O banco de dados "%1" não contém o ERP; crie-o com vorne-sql --create.</source>
        <translation>The database "%1" does not hold the ERP; create it with vorne-sql --create.</translation>
    </message>
    <message>
        <source>Já existe um componente chamado %1.</source>
        <translation>A component named %1 already exists.</translation>
    </message>
    <message>
        <source>Janela já está em exibição modal.</source>
        <translation>The window is already being shown modally.</translation>
    </message>
    <message>
        <source>Não foi possível iniciar a página %1 do relatório.</source>
        <translation>Could not start page %1 of the report.</translation>
    </message>
    <message>
        <source>Registro com %1 campos; esperados %2.</source>
        <translation>Record with %1 fields; %2 expected.</translation>
    </message>
    <message>
        <source>Não há registro corrente para ler o campo '%1'.</source>
        <translation>There is no current record to read field '%1' from.</translation>
    </message>
    <message>
        <source>Endereço de banco de dados inválido "%1": %2</source>
        <translation>Invalid database address "%1": %2</translation>
    </message>
    <message>
        <source>O driver PostgreSQL do Qt (QPSQL) não está instalado.</source>
        <translation>Qt's PostgreSQL driver (QPSQL) is not installed.</translation>
    </message>
    <message>
        <source>O driver ODBC do Qt (QODBC) não está instalado.</source>
        <translation>Qt's ODBC driver (QODBC) is not installed.</translation>
    </message>
    <message>
        <source>A fonte de dados ODBC %1 não é um servidor Oracle nem PostgreSQL.</source>
        <translation>The ODBC data source %1 is neither an Oracle nor a PostgreSQL server.</translation>
    </message>
    <message>
        <source>Valor de texto com o caractere U+0000, que o PostgreSQL não guarda.</source>
        <translation>Text value with the character U+0000, which PostgreSQL does not store.</translation>
    </message>
    <message>
        <source>Endereço de banco de dados inválido "odbc://...": usuário e senha não fazem parte do endereço; use os da fonte de dados ODBC ou as configurações "odbc_user" e "odbc_password" da instalação.</source>
        <translation>Invalid database address "odbc://...": user and password are not part of the address; use those of the ODBC data source or the installation's "odbc_user" and "odbc_password" settings.</translation>
    </message>
    <message>
        <source>Endereço de banco de dados inválido "%1": use odbc://NOME_DA_FONTE_DE_DADOS (letras, dígitos, espaço, '_', '.' e '-').</source>
        <translation>Invalid database address "%1": use odbc://DATA_SOURCE_NAME (letters, digits, space, '_', '.' and '-').</translation>
    </message>
    <message>
        <source>Não há comando SQL de atualização para esta operação</source>
        <translation>There is no SQL update command for this operation</translation>
    </message>
    <message>
        <source>Campo '%1' não encontrado</source>
        <translation>Field '%1' not found</translation>
    </message>
    <message>
        <source>Não foi possível conectar ao banco de dados '%1': nenhum meio de conexão configurado</source>
        <translation>Could not connect to database '%1': no means of connection configured</translation>
    </message>
    <message>
        <source>Já existe uma transação ativa no banco de dados '%1'</source>
        <translation>There is already an active transaction on database '%1'</translation>
    </message>
    <message>
        <source>Banco de dados '%1' não encontrado</source>
        <translation>Database '%1' not found</translation>
    </message>
    <message>
        <source>Nenhum comando SQL informado</source>
        <translation>No SQL command given</translation>
    </message>
    <message>
        <source>Nenhum valor para o parâmetro '%1'</source>
        <translation>No value for parameter '%1'</translation>
    </message>
    <message>
        <source>Não é possível alterar as atualizações em cache com o conjunto de dados aberto</source>
        <translation>Cached updates cannot be changed while the dataset is open</translation>
    </message>
    <message>
        <source>Nenhum objeto de atualização definido para o conjunto de dados</source>
        <translation>No update object set for the dataset</translation>
    </message>
    <message>
        <source>Parâmetro '%1' não encontrado</source>
        <translation>Parameter '%1' not found</translation>
    </message>
    <message>
        <source>Componente %1 não encontrado.</source>
        <translation>Component %1 not found.</translation>
    </message>
    <message>
        <source>Linha de tradução inválida: %1</source>
        <translation>Invalid translation line: %1</translation>
    </message>
    <message>
        <source>Posição fora da página: linha %1, coluna %2.</source>
        <translation>Position outside the page: line %1, column %2.</translation>
    </message>
    <message>
        <source>Quantidade de linhas da página inválida: %1.</source>
        <translation>Invalid number of lines per page: %1.</translation>
    </message>
    <message>
        <source>Quantidade de colunas da página inválida: %1.</source>
        <translation>Invalid number of columns per page: %1.</translation>
    </message>
    <message>
        <source>Não há trabalho de impressão aberto.</source>
        <translation>There is no print job open.</translation>
    </message>
    <message>
        <source>O trabalho de impressão já está aberto.</source>
        <translation>The print job is already open.</translation>
    </message>
    <message>
        <source>Fonte de impressão inválida: %1.</source>
        <translation>Invalid print font: %1.</translation>
    </message>
    <message>
        <source>Recurso interno ausente: %1</source>
        <translation>Internal resource missing: %1</translation>
    </message>
    <message>
        <source>O conjunto de dados não está em modo de edição ou inserção</source>
        <translation>The dataset is not in edit or insert mode</translation>
    </message>
    <message>
        <source>Operação não permitida com o conjunto de dados fechado</source>
        <translation>Operation not allowed on a closed dataset</translation>
    </message>
    <message>
        <source>Não é possível modificar um conjunto de dados somente leitura</source>
        <translation>Cannot modify a read-only dataset</translation>
    </message>
    <message>
        <source>Não é possível executar esta operação em um conjunto de dados vazio</source>
        <translation>Cannot perform this operation on an empty dataset</translation>
    </message>
    <message>
        <source>A senha do papel de acesso %1 não está configurada. Defina a variável de ambiente VORNE_ROLE_PASSWORD ou a linha "role_password = &lt;senha&gt;" no grupo [vorne] do arquivo vorne.conf (ao lado do executável, em ~/.config/vorne/ ou no caminho da variável VORNE_CONFIG).</source>
        <translation>The password of the access role %1 is not configured. Set the environment variable VORNE_ROLE_PASSWORD or the line "role_password = &lt;password&gt;" in the group [vorne] of the file vorne.conf (beside the executable, in ~/.config/vorne/ or at the path named by VORNE_CONFIG).</translation>
    </message>
    <message>
        <source>Não foi possível conectar ao banco de dados %1: %2</source>
        <translation>Could not connect to database %1: %2</translation>
    </message>
    <message>
        <source>Não foi possível conectar à fonte de dados ODBC %1: %2</source>
        <translation>Could not connect to ODBC data source %1: %2</translation>
    </message>
    <message>
        <source>Va&amp;riável</source>
        <translation>Va&amp;riable</translation>
    </message>
    <message>
        <source>&amp;Dia do Mês</source>
        <translation>Da&amp;y of the Month</translation>
    </message>
    <message>
        <source>Dia Fixo &amp;Conforme Período Faturamento</source>
        <translation>Fixed Day by &amp;Billing Period</translation>
    </message>
    <message>
        <source>À Vis&amp;ta</source>
        <translation>&amp;Cash</translation>
    </message>
    <message>
        <source>A Pra&amp;zo</source>
        <translation>On Credi&amp;t</translation>
    </message>
    <message>
        <source>Sem &amp;Pagamento</source>
        <translation>No &amp;Payment</translation>
    </message>
    <message>
        <source>%1 a %2</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>Último dia Mês</source>
        <translation>Last Day of Month</translation>
    </message>
    <message>
        <source>Último dia</source>
        <translation>Last Day</translation>
    </message>
    <message>
        <source>99 - último dia mês</source>
        <translation>99 - last day of month</translation>
    </message>
    <message>
        <source>Listagem %1</source>
        <translation>%1 Listing</translation>
    </message>
    <message>
        <source>&lt;Nenhum registro para exibir&gt;</source>
        <translation>&lt;No records to display&gt;</translation>
    </message>
    <message>
        <source>Valor inválido: informe o valor da nota, por exemplo %1.</source>
        <translation>Invalid amount: enter the invoice amount, for example %1.</translation>
    </message>
    <message>
        <source>Cobrança</source>
        <translation>Collection</translation>
    </message>
    <message>
        <source>Carteira</source>
        <translation>In-house</translation>
    </message>
    <message>
        <source>À Vista</source>
        <translation>Cash</translation>
    </message>
    <message>
        <source>Cartão</source>
        <translation>Card</translation>
    </message>
    <message>
        <source>%1 não tem um objeto JSON: %2</source>
        <translation>%1 holds no JSON object: %2</translation>
    </message>
    <message>
        <source>%1 respondeu HTTP %2 na operação %3</source>
        <translation>%1 answered HTTP %2 in operation %3</translation>
    </message>
    <message>
        <source>%1 é um objeto ou uma lista: dê-o em JSON (--json)</source>
        <translation>%1 is an object or a list: give it in JSON (--json)</translation>
    </message>
    <message>
        <source>A codificação %1 de %2 não é suportada</source>
        <translation>The encoding %1 of %2 is not supported</translation>
    </message>
    <message>
        <source>Conexão recusada por %1 na operação %2</source>
        <translation>Connection refused by %1 in operation %2</translation>
    </message>
    <message>
        <source>Elemento %1 no namespace "%2" em vez de "%3"</source>
        <translation>Element %1 in namespace "%2" instead of "%3"</translation>
    </message>
    <message>
        <source>Endereço de serviço inválido: %1 (use http:// ou https://)</source>
        <translation>Invalid service address: %1 (use http:// or https://)</translation>
    </message>
    <message>
        <source>Falha de comunicação com %1 na operação %2: %3</source>
        <translation>Communication failure with %1 in operation %2: %3</translation>
    </message>
    <message>
        <source>Interface desconhecida: %1 (veja vorne-soap list)</source>
        <translation>Unknown interface: %1 (see vorne-soap list)</translation>
    </message>
    <message>
        <source>Não foi possível ler %1: %2</source>
        <translation>Could not read %1: %2</translation>
    </message>
    <message>
        <source>O arquivo %1 não tem nenhum certificado PEM de autoridade certificadora</source>
        <translation>The file %1 holds no PEM certificate authority certificate</translation>
    </message>
    <message>
        <source>O certificado de %1 não é confiável (%2) na operação %3</source>
        <translation>The certificate of %1 is not trusted (%2) in operation %3</translation>
    </message>
    <message>
        <source>Resposta SOAP inesperada: %1 no namespace "%2" em vez de "%3"</source>
        <translation>Unexpected SOAP response: %1 in namespace "%2" instead of "%3"</translation>
    </message>
    <message>
        <source>Resposta SOAP inválida: a referência #%1 não tem elemento</source>
        <translation>Invalid SOAP response: the reference #%1 has no element</translation>
    </message>
    <message>
        <source>Resposta SOAP inválida: a referência #%1 é circular</source>
        <translation>Invalid SOAP response: the reference #%1 is circular</translation>
    </message>
    <message>
        <source>Resposta de %1 na operação %2 não é a esperada (HTTP %3): %4</source>
        <translation>The response of %1 in operation %2 is not the expected one (HTTP %3): %4</translation>
    </message>
    <message>
        <source>Tempo esgotado (%1 ms) esperando a resposta de %2 na operação %3</source>
        <translation>Timed out (%1 ms) waiting for the response of %2 in operation %3</translation>
    </message>
    <message>
        <source>Valor %1 não serve para a propriedade %2</source>
        <translation>Value %1 does not fit the property %2</translation>
    </message>
    <message>
        <source>nenhum elemento XML</source>
        <translation>no XML element</translation>
    </message>
    <message>
        <source>uso: vorne-soap list
       vorne-soap wsdl INTERFACE
       vorne-soap call INTERFACE OPERACAO --endpoint URL [--timeout MS] [--ca ARQUIVO]
                  [--user USUARIO] [--json ARQUIVO] [nome=valor ...]
  --endpoint  endereço do serviço (http:// ou https://)
  --timeout   tempo máximo de espera da resposta, em milissegundos (padrão 60000)
  --ca        arquivo PEM com a autoridade certificadora própria do site
  --user      usuário da autenticação básica; a senha vem de VORNE_SOAP_PASSWORD
  --json      parâmetros da operação num objeto JSON ('-' lê da entrada)
A resposta sai em JSON; uma falha do serviço sai com o texto da falha e status 1.
</source>
        <translation>usage: vorne-soap list
       vorne-soap wsdl INTERFACE
       vorne-soap call INTERFACE OPERATION --endpoint URL [--timeout MS] [--ca FILE]
                  [--user USER] [--json FILE] [name=value ...]
  --endpoint  address of the service (http:// or https://)
  --timeout   longest wait for the response, in milliseconds (default 60000)
  --ca        PEM file with the site's own certificate authority
  --user      user for basic authentication; the password comes from VORNE_SOAP_PASSWORD
  --json      the operation's parameters as a JSON object ('-' reads standard input)
The response is printed as JSON; a service fault ends with the fault's text and status 1.
</translation>
    </message>
    <message>
        <source>Resposta SOAP inválida: mais de %1 níveis de elementos</source>
        <translation>Invalid SOAP response: more than %1 levels of elements</translation>
    </message>
    <message>
        <source>Resposta SOAP inválida: as referências dão mais de %1 elementos</source>
        <translation>Invalid SOAP response: the references make more than %1 elements</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo %1: %2</source>
        <translation>Could not write the file %1: %2</translation>
    </message>
    <message>
        <source>A lista não está aberta.</source>
        <translation>The list is not open.</translation>
    </message>
    <message>
        <source>Exportando a lista...</source>
        <translation>Exporting the list...</translation>
    </message>
    <message>
        <source>Exportar</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Exportando a lista: %1 linhas</source>
        <translation>Exporting the list: %1 rows</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Exportar...</source>
        <translation>Export...</translation>
    </message>
    <message>
        <source>Restaurar colunas</source>
        <translation>Restore columns</translation>
    </message>
    <message>
        <source>Exportar a lista</source>
        <translation>Export the list</translation>
    </message>
    <message>
        <source>Planilha do Excel (*.xlsx);;Texto separado por ponto e vírgula (*.csv)</source>
        <translation>Excel workbook (*.xlsx);;Semicolon-separated text (*.csv)</translation>
    </message>
    <message>
        <source>Lista exportada para %1.</source>
        <translation>List exported to %1.</translation>
    </message>
    <message>
        <source>selecionado</source>
        <translation>selected</translation>
    </message>
    <message>
        <source>selecionados</source>
        <translation>selected</translation>
    </message>
    <message>
        <source>E&amp;xporta</source>
        <translation>E&amp;xport</translation>
    </message>
    <message>
        <source>Exporta a lista para uma planilha (CSV ou Excel)</source>
        <translation>Exports the list to a spreadsheet (CSV or Excel)</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Sem filtro</source>
        <translation>No filter</translation>
    </message>
    <message>
        <source>Filtro: %1</source>
        <translation>Filter: %1</translation>
    </message>
    <message>
        <source>Usuário: %1</source>
        <translation>User: %1</translation>
    </message>
    <message>
        <source>%1 de %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>seg</source>
        <translation>Mon</translation>
    </message>
    <message>
        <source>ter</source>
        <translation>Tue</translation>
    </message>
    <message>
        <source>qua</source>
        <translation>Wed</translation>
    </message>
    <message>
        <source>qui</source>
        <translation>Thu</translation>
    </message>
    <message>
        <source>sex</source>
        <translation>Fri</translation>
    </message>
    <message>
        <source>sáb</source>
        <translation>Sat</translation>
    </message>
    <message>
        <source>dom</source>
        <translation>Sun</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Comandos</source>
        <translation>Commands</translation>
    </message>
    <message>
        <source>Copia as linhas selecionadas, com os títulos, para colar numa planilha.</source>
        <translation>Copies the selected rows, with the titles, to paste into a spreadsheet.</translation>
    </message>
    <message>
        <source>Grava a lista num arquivo CSV ou Excel (.xlsx).</source>
        <translation>Writes the list to a CSV or Excel (.xlsx) file.</translation>
    </message>
    <message>
        <source>Botão direito no título</source>
        <translation>Right-click on a title</translation>
    </message>
    <message>
        <source>Colunas</source>
        <translation>Columns</translation>
    </message>
    <message>
        <source>Mostra ou oculta colunas; "Restaurar colunas" volta às colunas originais.</source>
        <translation>Shows or hides columns; "Restore columns" brings the original columns back.</translation>
    </message>
    <message>
        <source>Arrastar o título</source>
        <translation>Drag a title</translation>
    </message>
    <message>
        <source>Muda a ordem e a largura das colunas; a tela as guarda para o usuário.</source>
        <translation>Changes the order and width of the columns; the screen keeps them for the user.</translation>
    </message>
    <message>
        <source>Vai para o próximo campo.</source>
        <translation>Moves to the next field.</translation>
    </message>
    <message>
        <source>Mostra esta ajuda.</source>
        <translation>Shows this help.</translation>
    </message>
    <message>
        <source>Teclas</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>Ajuda: %1</source>
        <translation>Help: %1</translation>
    </message>
</context>
</TS>
